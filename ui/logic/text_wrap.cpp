#include "logic/text_wrap.h"

namespace tfp::logic {
namespace {

// One paragraph (no line break in it) into lines.
void wrapParagraph(std::string_view text, int width, const TextWidth& measure,
                   std::vector<std::string>& lines) {
  std::string line;
  std::size_t at = 0;
  bool first = true;
  while (at < text.size()) {
    // The spaces before the next word, then the word.
    const std::size_t wordStart = text.find_first_not_of(' ', at);
    if (wordStart == std::string_view::npos) {  // spaces to the end: they hang
      line.append(text.substr(at));
      break;
    }
    const std::size_t wordEnd = std::min(text.find(' ', wordStart), text.size());
    const std::string_view spaces = text.substr(at, wordStart - at);
    const std::string_view word = text.substr(wordStart, wordEnd - wordStart);
    std::string candidate = line;
    candidate.append(spaces).append(word);
    if (first || measure(candidate) <= width) {
      line = std::move(candidate);
    } else {
      lines.push_back(std::move(line));
      line.assign(word);  // the spaces the line broke at go with it
    }
    first = false;
    at = wordEnd;
  }
  lines.push_back(std::move(line));
}

}  // namespace

std::vector<std::string> wrapLines(std::string_view text, int width, const TextWidth& measure) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  while (true) {
    const std::size_t end = text.find('\n', at);
    std::string_view paragraph = text.substr(at, end == std::string_view::npos ? end : end - at);
    if (!paragraph.empty() && paragraph.back() == '\r') paragraph.remove_suffix(1);
    wrapParagraph(paragraph, width, measure, lines);
    if (end == std::string_view::npos) break;
    at = end + 1;
  }
  return lines;
}

}  // namespace tfp::logic

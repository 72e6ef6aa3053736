#include "listbox.h"

#include <algorithm>
#include <cstdint>
#include <numeric>

#include "utf8.h"

namespace tfp {
namespace {

// Reads the next character of UTF-8 text folded to lower case (ASCII and the Latin letters of
// Windows-1252).
char32_t nextFolded(const std::string& s, std::size_t& i) {
  const char32_t c = decodeUtf8(s, i);
  if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 0x20;
  switch (c) {
    case 0x160:
      return 0x161;  // S with caron
    case 0x152:
      return 0x153;  // OE
    case 0x17D:
      return 0x17E;  // Z with caron
    case 0x178:
      return 0xFF;  // Y with diaeresis
    default:
      return c;
  }
}

// The first eight bytes of the text folded character by character, as UTF-8, as one number that
// orders as they do (missing bytes are 0, so a text orders before the longer texts it begins).
// UTF-8 keeps the order of the characters, so these numbers order as the texts do ignoring case,
// as far as they go.
std::uint64_t foldedPrefix(const std::string& s) {
  std::uint64_t prefix = 0;
  int bytes = 0;
  const auto append = [&](unsigned char byte) {
    if (bytes == 8) return;
    prefix = prefix << 8 | byte;
    ++bytes;
  };
  for (std::size_t i = 0; i < s.size() && bytes < 8;) {
    const char c = s[i];
    if (static_cast<unsigned char>(c) < 0x80) {
      append(static_cast<unsigned char>(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c));
      ++i;
    } else {
      std::string folded;
      appendUtf8(folded, nextFolded(s, i));
      for (const char byte : folded) append(static_cast<unsigned char>(byte));
    }
  }
  return bytes == 0 ? 0 : prefix << (8 * (8 - bytes));
}

// Puts items[order[k]] at k, for every k, by following the permutation's cycles: no item is
// copied and nothing is allocated. `order` is used up.
void permute(std::vector<std::string>& items, std::vector<std::size_t>& order) {
  for (std::size_t start = 0; start < items.size(); ++start) {
    if (order[start] == start) continue;
    std::string held = std::move(items[start]);
    std::size_t at = start;
    while (order[at] != start) {
      const std::size_t from = order[at];
      items[at] = std::move(items[from]);
      order[at] = at;
      at = from;
    }
    items[at] = std::move(held);
    order[at] = at;
  }
}

// A stable sort that moves only indexes, then each item once. Most comparisons are decided by the
// folded texts' first bytes, compared as numbers; only texts that share them are compared whole.
void sortIgnoringCase(std::vector<std::string>& items) {
  std::vector<std::uint64_t> prefixes;
  prefixes.reserve(items.size());
  for (const std::string& item : items) prefixes.push_back(foldedPrefix(item));
  std::vector<std::size_t> order(items.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    if (prefixes[a] != prefixes[b]) return prefixes[a] < prefixes[b];
    return lessIgnoringCase(items[a], items[b]);
  });
  permute(items, order);
}

}  // namespace

bool lessIgnoringCase(const std::string& a, const std::string& b) {
  std::size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    const char32_t ca = nextFolded(a, i);
    const char32_t cb = nextFolded(b, j);
    if (ca != cb) return ca < cb;
  }
  return i == a.size() && j < b.size();
}

std::string ListBox::currentText() const {
  return selected_ >= 0 ? item(selected_) : std::string();
}

void ListBox::addItem(const std::string& item) {
  ++revision_;
  if (order_ == Order::Insertion) {
    items_.push_back(item);
    return;
  }
  const auto place = std::upper_bound(items_.begin(), items_.end(), item, lessIgnoringCase);
  const auto index = static_cast<int>(place - items_.begin());
  items_.insert(place, item);
  if (selected_ >= index) ++selected_;
}

void ListBox::addItems(std::vector<std::string> items) {
  ++revision_;
  if (order_ == Order::Insertion) {
    items_.insert(items_.end(), std::make_move_iterator(items.begin()),
                  std::make_move_iterator(items.end()));
    return;
  }
  sortIgnoringCase(items);
  if (items_.empty()) {
    items_ = std::move(items);
    return;
  }
  // New items equal to the selected one go after it, so only the smaller ones move it.
  const int shift = selected_ < 0
                        ? 0
                        : static_cast<int>(std::lower_bound(items.begin(), items.end(),
                                                            item(selected_), lessIgnoringCase) -
                                           items.begin());
  const auto middle = items_.size();
  items_.insert(items_.end(), std::make_move_iterator(items.begin()),
                std::make_move_iterator(items.end()));
  selected_ += shift;
  std::inplace_merge(items_.begin(), items_.begin() + static_cast<std::ptrdiff_t>(middle),
                     items_.end(), lessIgnoringCase);
}

void ListBox::addItemsOf(ListBox other) {
  if (items_.empty() && order_ == other.order_) {
    ++revision_;
    items_ = std::move(other.items_);
    return;
  }
  addItems(std::move(other.items_));
}

void ListBox::removeItem(int index) {
  if (index < 0 || index >= count()) return;
  ++revision_;
  items_.erase(items_.begin() + index);
  if (selected_ == index) {
    selected_ = -1;
  } else if (selected_ > index) {
    --selected_;
  }
}

void ListBox::clear() {
  ++revision_;
  items_.clear();
  selected_ = -1;
}

bool ListBox::setSelectedIndex(int index) {
  if (index < -1 || index >= count()) return false;
  selected_ = index;
  return true;
}

}  // namespace tfp

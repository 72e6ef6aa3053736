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

// The text folded character by character, as UTF-8: UTF-8 keeps the order of the characters, so
// comparing two keys byte by byte is comparing their texts ignoring case.
std::string foldedKey(const std::string& s) {
  std::string key;
  key.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    const char c = s[i];
    if (static_cast<unsigned char>(c) < 0x80) {
      key += c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c;
      ++i;
    } else {
      appendUtf8(key, nextFolded(s, i));
    }
  }
  return key;
}

// The first eight bytes of a key as one number that orders as they do (missing bytes are 0, so
// a key orders before the longer keys it begins).
std::uint64_t keyPrefix(const std::string& key) {
  std::uint64_t prefix = 0;
  for (std::size_t i = 0; i < 8; ++i) {
    prefix = prefix << 8 | (i < key.size() ? static_cast<unsigned char>(key[i]) : 0u);
  }
  return prefix;
}

// A stable sort that folds each name once, not at every comparison, and moves only indexes. Most
// comparisons are decided by the keys' first bytes, compared as numbers.
void sortIgnoringCase(std::vector<std::string>& items) {
  std::vector<std::string> keys;
  std::vector<std::uint64_t> prefixes;
  keys.reserve(items.size());
  prefixes.reserve(items.size());
  for (const std::string& item : items) {
    keys.push_back(foldedKey(item));
    prefixes.push_back(keyPrefix(keys.back()));
  }
  std::vector<std::size_t> order(items.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    if (prefixes[a] != prefixes[b]) return prefixes[a] < prefixes[b];
    return keys[a] < keys[b];
  });
  std::vector<std::string> sorted;
  sorted.reserve(items.size());
  for (const std::size_t index : order) sorted.push_back(std::move(items[index]));
  items.swap(sorted);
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

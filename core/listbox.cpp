#include "listbox.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>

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
  // Eight bytes at once when they are ASCII (or all the text's, when it is shorter), as names are.
  unsigned char first[8] = {};
  std::memcpy(first, s.data(), std::min<std::size_t>(s.size(), sizeof first));
  std::uint64_t word = 0;
  for (const unsigned char byte : first) word = word << 8 | byte;
  constexpr std::uint64_t kHighBits = 0x8080808080808080;
  constexpr std::uint64_t kEachByte = 0x0101010101010101;
  if ((word & kHighBits) == 0) {
    // Below 0x80 every byte can take these sums without a carry into the next one.
    const std::uint64_t fromA = word + kEachByte * (0x80 - 'A');      // high bit: byte >= 'A'
    const std::uint64_t pastZ = word + kEachByte * (0x80 - 'Z' - 1);  // high bit: byte > 'Z'
    return word | (fromA & ~pastZ & kHighBits) >> 2;  // 0x80 >> 2: the 0x20 between the cases
  }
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

// An item's place in a sort: its folded prefix, and where it stood before.
struct SortKey {
  std::uint64_t prefix;
  std::size_t index;
};

// Puts items[keys[k].index] at k, for every k, by following the permutation's cycles: no item is
// copied and nothing is allocated. The keys' indexes are used up.
void permute(std::vector<std::string>& items, std::vector<SortKey>& keys) {
  for (std::size_t start = 0; start < items.size(); ++start) {
    if (keys[start].index == start) continue;
    std::string held = std::move(items[start]);
    std::size_t at = start;
    while (keys[at].index != start) {
      const std::size_t from = keys[at].index;
      items[at] = std::move(items[from]);
      keys[at].index = at;
      at = from;
    }
    items[at] = std::move(held);
    keys[at].index = at;
  }
}

// Orders the keys by prefix and keeps the order of equal prefixes. A long list goes by radix,
// eleven bits a pass (six passes cover the 64), and a pass in which every prefix has the same
// digit is skipped; a short one by a merge sort, which costs less than the radix's counting.
void sortByPrefix(std::vector<SortKey>& keys) {
  constexpr std::size_t kRadixFrom = 256;
  if (keys.size() < kRadixFrom) {
    std::stable_sort(keys.begin(), keys.end(),
                     [](const SortKey& a, const SortKey& b) { return a.prefix < b.prefix; });
    return;
  }
  constexpr int kBits = 11;
  constexpr int kPasses = 6;
  constexpr std::size_t kDigits = std::size_t{1} << kBits;
  const auto digit = [](std::uint64_t prefix, int pass) {
    return static_cast<std::size_t>(prefix >> (pass * kBits)) & (kDigits - 1);
  };
  std::vector<std::size_t> counts(kPasses * kDigits);
  for (const SortKey& key : keys) {
    for (int pass = 0; pass < kPasses; ++pass) ++counts[pass * kDigits + digit(key.prefix, pass)];
  }
  std::vector<SortKey> sorted(keys.size());
  for (int pass = 0; pass < kPasses; ++pass) {
    std::size_t* const places = &counts[pass * kDigits];
    if (places[digit(keys.front().prefix, pass)] == keys.size()) continue;
    std::size_t place = 0;
    for (std::size_t d = 0; d < kDigits; ++d) place += std::exchange(places[d], place);
    for (const SortKey& key : keys) sorted[places[digit(key.prefix, pass)]++] = key;
    keys.swap(sorted);
  }
}

// A stable sort that moves small keys, then each item once. Most places are decided by the folded
// texts' first bytes, compared as numbers; only texts that share them are compared whole.
void sortIgnoringCase(std::vector<std::string>& items) {
  std::vector<SortKey> keys;
  keys.reserve(items.size());
  for (std::size_t i = 0; i < items.size(); ++i) keys.push_back({foldedPrefix(items[i]), i});
  sortByPrefix(keys);
  for (auto run = keys.begin(); run != keys.end();) {
    const auto end = std::find_if(run + 1, keys.end(),
                                  [&](const SortKey& key) { return key.prefix != run->prefix; });
    if (end - run > 1) {
      std::stable_sort(run, end, [&](const SortKey& a, const SortKey& b) {
        return lessIgnoringCase(items[a.index], items[b.index]);
      });
    }
    run = end;
  }
  permute(items, keys);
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

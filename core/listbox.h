// A list of the main window: items, the selected index and a visible flag.
#pragma once

#include <string>
#include <vector>

namespace tfp {

// The order of sorted lists: alphabetical, ignoring case (ASCII and the Latin letters of the
// data files' code page), by characters. Two names that differ only in case are equal here.
bool lessIgnoringCase(const std::string& a, const std::string& b);
// Equal in that order: the same text but for case.
inline bool sameIgnoringCase(const std::string& a, const std::string& b) {
  return !lessIgnoringCase(a, b) && !lessIgnoringCase(b, a);
}

class ListBox {
 public:
  enum class Order { Sorted, Insertion };

  explicit ListBox(Order order, bool visible = true) : order_(order), visible(visible) {}

  const std::vector<std::string>& items() const { return items_; }
  int count() const { return static_cast<int>(items_.size()); }
  const std::string& item(int index) const { return items_[static_cast<std::size_t>(index)]; }
  // -1 when nothing is selected.
  int selectedIndex() const { return selected_; }
  // The selected item, or the empty string when nothing is selected.
  std::string currentText() const;
  bool isSorted() const { return order_ == Order::Sorted; }
  // Counts the changes of the items, so that a view can tell when to read them again.
  unsigned long long revision() const { return revision_; }

  // A sorted list places a new item after the items equal to it; a list in insertion order adds
  // it at the end. The selection stays on the item it was on.
  void addItem(const std::string& item);
  // The same as adding each in turn, in O(n log n) for n items.
  void addItems(std::vector<std::string> items);
  // The same as adding the other list's items; when this list is empty and orders as the other
  // does, they are taken as they stand, in O(1).
  void addItemsOf(ListBox other);
  // Removing the selected item leaves nothing selected.
  void removeItem(int index);
  void clear();

  // Sets the selection without any notification; Q2MState::select is the notifying form.
  // False (and nothing changes) when the index is neither -1 nor an index of the list.
  bool setSelectedIndex(int index);

 private:
  Order order_;
  std::vector<std::string> items_;
  int selected_ = -1;
  unsigned long long revision_ = 0;

 public:
  bool visible;
};

}  // namespace tfp

// The titles shown for well-known maps.
#pragma once

#include <array>
#include <string_view>

namespace tfp {

struct Q2MState;

struct MapTitle {
  std::string_view map;    // the level file's name, without ".bsp", in lower case
  std::string_view title;  // what the banner shows
};

// The 55 known maps, in the order they are matched.
extern const std::array<MapTitle, 55> MapTitles;

// Shows the selected map's title (or its name) in mapTitle and enables "Remove map" when
// mapTitle is not empty; it never disables it.
void showSelectedMapTitle(Q2MState& state);  // mappro

}  // namespace tfp

/*
 * Pairs level names with display titles and uses that table to set the banner text for the map
 * list's selection. The table is scanned in order, and the selected name itself is the fallback.
 */
#include "maptitles.h"

#include "state.h"

namespace tfp {

const std::array<MapTitle, 55> MapTitles = {{
    {"q2dm1", "The Edge"},
    {"q2dm2", "Tokay's Towers"},
    {"q2dm3", "The Frag Pipe"},
    {"q2dm4", "Lost Hallways"},
    {"q2dm5", "The Pits"},
    {"q2dm6", "Lava Tomb"},
    {"q2dm7", "The Slimy Place"},
    {"xdm7", "The XEdge"},
    {"q2dm8", "Warehouse"},
    {"xdm5", "Stomping Grounds"},
    {"xdm1", "Munitions Dump"},
    {"xdm2", "Deadly Reckoning"},
    {"xdm3", "Reservoir Stroggs"},
    {"xdm4", "The Sludge Pit"},
    {"xdm6", "Hidden Agenda"},
    {"q2ctf1", "McKinley Revival"},
    {"q2ctf2", "Stronghold Opposition"},
    {"q2ctf3", "The Smelter"},
    {"q2ctf4", "Outlands"},
    {"q2ctf5", "Capture Showdown"},
    {"q2ctf6", "Borders Canyon"},
    {"q2ctf7", "Boxed In"},
    {"q2ctf8", "The Hangar Scenario"},
    {"hvnnhell", "Heaven and Hell"},
    {"kqp", "kodiak qpong"},
    {"arena1", "Stone Circle"},
    {"perspex", "Perspex Platforms"},
    {"hotseat", "Hotseat"},
    {"tff", "The Final Frag"},
    {"map01", "Entryway"},
    {"crypt", "Frags from the Crypt"},
    {"koth1", "Plasma"},
    {"koth2", "The Dirt Pile"},
    {"koth3", "Veranda"},
    {"koth4", "It's Raining Men!"},
    {"koth5", "Vertigo"},
    {"koth6", "Yo ho ho"},
    {"koth7", "Ho Ho Yo (Village by the Sea)"},
    {"koth8", "Bishop to King Seven"},
    {"koth9", "Starboard Nebula"},
    {"koth10", "Hamburger Hill"},
    {"koth11", "Strogg Training Chamber 27B-6"},
    {"koth12", "Fish in a Barrel"},
    {"koth13", "Crater"},
    {"chaosdm1", "Jailhouse Frag for Chaos DM"},
    {"japang", "Japanese Garden"},
    {"qpong1", "The Pipe"},
    {"qpong3", "Great Balls of Fire"},
    {"foospong", "Foospong"},
    {"eulogy", "Eulogy"},
    {"pinball", "Pinball Wizard"},
    {"qpcircles", "Big Circles"},
    {"skqpong1", "Bankshot Alleys"},
    {"uphillb", "Uphill Battle"},
    {"vanpong", "Arena of Four Deaths"},
}};

void showSelectedMapTitle(Q2MState& state) {
  // The selected name is the default, so a map not in the table shows its own name, and no
  // selection leaves mapTitle empty.
  state.mapTitle = state.mapList.currentText();
  for (const auto& entry : MapTitles) {
    // The comparison is exact and case-sensitive: "q2dm1" becomes "The Edge", while "Q2DM1"
    // matches nothing and is shown as it stands.
    if (state.mapTitle == entry.map) {
      state.mapTitle = std::string(entry.title);
      break;
    }
  }
  // With nothing selected, mapTitle is empty and the button keeps whatever state it had.
  if (!state.mapTitle.empty()) state.removeMapButton.enabled = true;
}

}  // namespace tfp

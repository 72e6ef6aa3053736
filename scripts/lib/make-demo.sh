# Makes a demo game directory: the stand-in game as Quake2.exe, three mod folders, and a data
# folder with maps, mods, a cycle and their records. Sourced by the scripts.
make_demo_game_dir() {
  local dir=$1 standin=$2
  mkdir -p "$dir/tvnFiles" "$dir/ctf/maps" "$dir/arena" "$dir/baseq2/maps"
  # Installed maps (empty stand-ins), offered as completion when a map is added.
  local map
  for map in q2dm1 q2dm2 q2dm3 q2dm4 q2dm5 q2dm6 q2dm7 q2dm8 base1 base2 base3; do
    : >"$dir/baseq2/maps/$map.bsp"
  done
  for map in q2ctf1 q2ctf2 q2ctf3 q2ctf4 q2ctf5; do : >"$dir/ctf/maps/$map.bsp"; done
  cp "$standin" "$dir/Quake2.exe"
  chmod +x "$dir/Quake2.exe"
  crlf() { printf '%s\r\n' "$@"; }
  crlf "q2dm1/q2dm2/q2dm3/q2dm4/q2dm5/q2dm6/q2dm7/q2dm8/q2ctf1/q2ctf2/q2ctf4/xdm1/xdm3/koth1/koth7/mymap/" \
    >"$dir/tvnFiles/maps.tvn"
  crlf "Capture the Flag/Deathmatch/Rocket Arena/" >"$dir/tvnFiles/mods.tvn"
  crlf "koth1/koth7/q2dm1/" >"$dir/tvnFiles/mapcycle.tvn"
  crlf ctf Capturelimit "+set capturelimit" 1 opcpt2 + 0 opcpt3 + 0 0 + \
    20 15 16 5 0 0 1 0 0 server.cfg 0 >"$dir/tvnFiles/Capture the Flag.tvn"
  crlf baseq2 opcpt1 + 0 opcpt2 + 0 opcpt3 + 0 0 + \
    30 20 8 0 0 0 0 0 0 "" 0 >"$dir/tvnFiles/Deathmatch.tvn"
  crlf arena Rounds "+set rounds" 1 Armor "+set armor" 1 opcpt3 + 0 1 "+set sv_gravity 700" \
    0 0 8 10 100 0 0 1 0 "" 0 >"$dir/tvnFiles/Rocket Arena.tvn"
  crlf 0 0 "Tavrin Fragstart Server" S >"$dir/tvnFiles/settings.tvn"
}

#!/usr/bin/env bash
# The program's options on the demo game directory, with no display at all:
#   options.sh <tavrin-fragstart> <standin-game> <scripts/lib/make-demo.sh>
# --print-command prints what the window's START SERVER runs (and writes nothing),
# --save-start-script saves the script that runs it, --start-server runs it, and the error paths
# end non-zero with the message, after the program's name, on standard error.
set -euo pipefail
program=$1 standin=$2
# shellcheck source=../../scripts/lib/make-demo.sh
source "$3"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
game=$work/demo
make_demo_game_dir "$game" "$standin"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

# The demo's saved setup: the first mod (Capture the Flag, folder ctf, capture limit 5) and the
# first map in sorted order (koth1), in single-map view.
expected='Quake2.exe +set dedicated  0 +set deathmatch 1 + set game ctf + maxclients 16+set hostname "Tavrin Fragstart Server"  +map koth1 + dmflags 20  + set fraglimit 20  + set timelimit 15 +set capturelimit 5 '
listing() { (cd "$1" && find . | sort); }
before=$(listing "$game")
printed=$(cd "$work" && "$program" --game-dir "$game" --print-command)
[ "$printed" = "$expected" ] || fail "--print-command printed [$printed]"
[ "$(listing "$game")" = "$before" ] || fail "--print-command changed the game directory"

# The start script, named from where the program was started: executable, and it starts the game
# with the arguments of the launch.
(cd "$work" && "$program" --game-dir "$game" --save-start-script start.sh) ||
  fail "--save-start-script exited $?"
[ -x "$work/start.sh" ] || fail "the script is not executable"
[ "$(listing "$game")" = "$before" ] || fail "--save-start-script changed the game directory"
"$work/start.sh" </dev/null || fail "the script exited $?"
for _ in $(seq 100); do grep -q '^end$' "$game/standin-game.log" 2>/dev/null && break; sleep 0.05; done
script_run=$(grep '^arg:' "$game/standin-game.log")
rm "$game/standin-game.log"

"$program" --game-dir "$game" --start-server || fail "--start-server exited $?"
for _ in $(seq 100); do grep -q '^end$' "$game/standin-game.log" 2>/dev/null && break; sleep 0.05; done
grep -q '^arg:Tavrin Fragstart Server$' "$game/standin-game.log" || fail "the game got no server name"
[ "$(grep '^arg:' "$game/standin-game.log")" = "$script_run" ] ||
  fail "the script gave the game other arguments than the launch"
grep -q '^maps.txt:ctf$' "$game/standin-game.log" || fail "maps.txt was not in ctf"
[ "$(cat "$game/ctf/maps.txt")" = $'koth1\r' ] || fail "maps.txt holds [$(cat "$game/ctf/maps.txt")]"

set +e
"$program" --frag 2>"$work/err"
status=$?
set -e
[ $status -eq 2 ] || fail "an unknown option exited $status"
grep -q "unknown option '--frag'" "$work/err" || fail "the unknown option was not named"

rm -rf "$game/ctf"  # the mod's folder is gone: maps.txt cannot be written
set +e
"$program" --game-dir "$game" --start-server 2>"$work/err"
status=$?
set -e
[ $status -ne 0 ] || fail "a failed start exited 0"
grep -qx "tavrin-fragstart: Please copy 'Tavrin Fragstart Pro.exe' into your Quake2 directory." \
  "$work/err" || fail "the message was [$(cat "$work/err")]"

# A folder without the game, and no engine's program on PATH: told, non-zero, and nothing made
# there.
empty=$work/empty
mkdir "$empty" "$work/bin"
for action in --print-command --start-server "--save-start-script=$empty/start.sh"; do
  set +e
  PATH=$work/bin "$program" --game-dir "$empty" "$action" >"$work/out" 2>"$work/err"
  status=$?
  set -e
  [ $status -ne 0 ] || fail "$action without a game exited 0"
  looked="Quake2.exe, quake2, q2ded, q2pro and q2proded in $empty and on PATH"
  [ "$(cat "$work/err")" = "tavrin-fragstart: Tavrin Fragstart found no game to start: it looked for $looked." ] ||
    fail "$action without a game said [$(cat "$work/err")]"
  [ -z "$(ls -A "$empty")" ] || fail "$action made [$(ls -A "$empty")] in a folder without a game"
done
# Without Quake2.exe, an engine's own program on PATH is started, with that engine's line.
cp "$standin" "$work/bin/q2ded"
cp -r "$game" "$work/native"
rm "$work/native/Quake2.exe"
mkdir -p "$work/native/ctf"
PATH=$work/bin "$program" --game-dir "$work/native" --print-command >"$work/out"
grep -q '^q2ded +set dedicated 0 +set deathmatch 1 +set game ctf ' "$work/out" ||
  fail "--print-command with q2ded on PATH printed [$(cat "$work/out")]"
PATH=$work/bin "$program" --game-dir "$work/native" --start-server
for _ in $(seq 100); do
  grep -qx end "$work/native/standin-game.log" 2>/dev/null && break
  sleep 0.05
done
grep -qx 'arg0:q2ded' "$work/native/standin-game.log" ||
  fail "--start-server with q2ded on PATH did not start it"
# No display, and the window asked for: told, with what works without one, exit 1 (no abort).
set +e
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --game-dir "$game" 2>"$work/err"
status=$?
set -e
[ $status -eq 1 ] || fail "the window without a display exited $status"
grep -q "^tavrin-fragstart: No display was found" "$work/err" &&
  grep -q -- "--print-command or --start-server" "$work/err" ||
  fail "without a display it said [$(cat "$work/err")]"
echo "options: all passed"

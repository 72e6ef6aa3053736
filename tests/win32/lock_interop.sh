#!/usr/bin/env bash
# The Windows program under wine and a Linux program in the same game directory see each other's
# lock: wine keeps the Windows program's lock as a POSIX record lock on the lock file's first byte,
# the lock the Linux program takes as well (a Python record lock stands in for it here).
#   lock_interop.sh <Tavrin Fragstart Pro.exe>     (WINEPREFIX set, its server running)
set -euo pipefail
program=$1
wine=/usr/lib/wine/wine64
work=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill -9 "$pid" 2>/dev/null; rm -rf "$work"' EXIT
mkdir -p "$work/tvnFiles"
: >"$work/Quake2.exe"  # the options look for the game first; nothing here starts it
lock=$work/tvnFiles/launcher.lock

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

# wait_until free|held SECONDS: exits 0 as soon as another program could lock the first byte
# (free) or could not (held), 1 when that did not happen within SECONDS. One process polls, so
# that a loaded machine does not spend the time starting interpreters.
wait_until() {
  python3 - "$lock" "$1" "$2" <<'PY'
import fcntl, os, sys, time
lock, wanted, seconds = sys.argv[1], sys.argv[2], float(sys.argv[3])
deadline = time.monotonic() + seconds
while True:
    fd = os.open(lock, os.O_RDWR | os.O_CREAT, 0o644)
    try:
        fcntl.lockf(fd, fcntl.LOCK_EX | fcntl.LOCK_NB, 1, 0)
        free = True
    except OSError:
        free = False
    os.close(fd)  # closing drops a lock this process took
    if free == (wanted == "free"):
        sys.exit(0)
    if time.monotonic() > deadline:
        sys.exit(1)
    time.sleep(0.1)
PY
}

# A Linux program holds the folder: the Windows program says so and starts nothing.
python3 - "$lock" "$wine" "$program" "Z:${work//\//\\}" <<'PY' || fail "the Windows program did not see the Linux lock"
import fcntl, os, subprocess, sys
lock, wine, program, game = sys.argv[1:]
fd = os.open(lock, os.O_RDWR | os.O_CREAT, 0o644)
fcntl.lockf(fd, fcntl.LOCK_EX | fcntl.LOCK_NB, 1, 0)
run = subprocess.run(["timeout", "120", wine, program, "--game-dir", game, "--start-server"],
                     capture_output=True, text=True, stdin=subprocess.DEVNULL)
print(run.stderr.strip())
sys.exit(0 if run.returncode != 0 and "already running in this folder" in run.stderr else 1)
PY

# The Windows program's window holds the folder: a Linux program cannot take it.
wait_until free 0 || fail "the lock file is held before the Windows program runs"
(cd "$work" && exec "$wine" "$program" </dev/null >/dev/null 2>&1) &
pid=$!
wait_until held 60 || fail "the Windows program's lock is not seen by a Linux program"
# The lock goes with the program, however it ends.
kill -9 "$pid"
wait "$pid" 2>/dev/null || true
pid=
wait_until free 30 || fail "the lock stayed after the Windows program ended"
echo "each program sees the other's lock"

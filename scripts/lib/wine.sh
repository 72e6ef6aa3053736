# Wine for the Windows build: a prefix of our own per use, quiet, without the Mono and Gecko
# installers, with the faces the windows draw with. Sourced by the scripts.
wine=/usr/lib/wine/wine64  # Debian keeps wine64 and its server off PATH.
wineserver=/usr/lib/wine/wineserver
WINE_PACKAGES=(wine64 fonts-wine)

# use_wine_prefix DIR: the wine commands that follow use the prefix DIR, made the first time.
use_wine_prefix() {
  export WINEPREFIX=$1 WINEDEBUG=-all
  # No Mono or Gecko installers: nothing here needs .NET or a browser engine.
  export WINEDLLOVERRIDES="mscoree=;mshtml="
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    echo "Preparing the wine prefix $WINEPREFIX"
    mkdir -p "$WINEPREFIX"
    timeout 300 "$wine" wineboot --init </dev/null >/dev/null 2>&1
    timeout 60 "$wineserver" -w
  fi
  # The faces of fonts-wine ("MS Sans Serif", Tahoma, ...) where Windows keeps its fonts; without
  # them wine substitutes a wide face for the windows' font.
  local fonts="$WINEPREFIX/drive_c/windows/Fonts"
  mkdir -p "$fonts"
  ln -sf /usr/share/wine/fonts/* "$fonts/"
}

# start_wine_server: one server for the whole run. Started with its output elsewhere, it does not
# hold a caller's output pipe open (CTest would wait for it after every test). A server left
# running on this prefix by an interrupted run is ended first.
start_wine_server() {
  "$wineserver" -k >/dev/null 2>&1 || true
  "$wineserver" -p </dev/null >/dev/null 2>&1
}

# start_wine_services: wine's services and desktop process, likewise started once for the run,
# after the registry settings they read.
start_wine_services() {
  timeout 120 "$wine" wineboot </dev/null >/dev/null 2>&1
}

stop_wine_server() {
  "$wineserver" -k >/dev/null 2>&1 || true
}

# wine_reg KEY NAME TYPE DATA: sets one value in the prefix's registry.
wine_reg() {
  timeout 60 "$wine" reg add "$1" /v "$2" /t "$3" /d "$4" /f </dev/null >/dev/null 2>&1
}

# start_headless_wine PREFIX: wine without a display, quiet, with the Western ANSI code page
# (1252) whatever the caller's locale, on the prefix PREFIX: windows are made, sent messages and
# painted into memory, never shown. The caller ends it with stop_wine_server (trap it on EXIT).
start_headless_wine() {
  unset DISPLAY WAYLAND_DISPLAY
  export LC_ALL=C.UTF-8
  use_wine_prefix "$1"
  start_wine_server
  wine_reg 'HKCU\Software\Wine\Drivers' Graphics REG_SZ null
  start_wine_services
}

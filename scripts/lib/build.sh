# Configures and builds one of CMakePresets.json's presets. Sourced by the scripts.
# build_preset PRESET [TARGET...]: configures the preset's build tree (quietly) and builds the
# targets (everything when none is named).
build_preset() {
  local preset=$1
  shift
  (cd "$root" && cmake --preset "$preset" >/dev/null)
  if [ $# -gt 0 ]; then
    (cd "$root" && cmake --build --preset "$preset" --target "$@")
  else
    (cd "$root" && cmake --build --preset "$preset")
  fi
}

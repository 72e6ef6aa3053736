# Installs the Debian packages that are missing, non-interactively. Sourced by the scripts.
ensure_packages() {
  local missing=()
  local pkg
  for pkg in "$@"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q '^install ok installed$' ||
      missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  # Another installation holding the package lock is waited for (up to ten minutes), not failed.
  local wait=(-o DPkg::Lock::Timeout=600)
  if command -v fuser >/dev/null 2>&1 &&
    fuser /var/lib/dpkg/lock-frontend /var/lib/apt/lists/lock >/dev/null 2>&1; then
    echo "Another package installation is running: waiting for it to finish"
  fi
  "${sudo[@]}" apt-get "${wait[@]}" update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get "${wait[@]}" install -y -qq \
    --no-install-recommends "${missing[@]}"
}

# What the build and the tests need: the toolchain, GoogleTest, zlib (the image decoder's tests
# write PNGs with it), Qt 6 and the windows' font; for the installation and the Debian package,
# rsvg-convert (the window images and the icons), help2man (the manual page), dpkg-dev
# (dpkg-shlibdeps) and the tools that check them: lintian, desktop-file-validate and appstreamcli;
# for reading the Qt program's accessibility tree from outside: a virtual display, a D-Bus
# session, the accessibility bus and its Python client.
BUILD_PACKAGES=(cmake ninja-build g++ make googletest libgtest-dev libgmock-dev zlib1g-dev
  qt6-base-dev qt6-base-dev-tools libgl-dev fonts-wine fonts-liberation2
  librsvg2-bin help2man dpkg-dev lintian desktop-file-utils appstream
  xvfb xauth dbus at-spi2-core python3-pyatspi gir1.2-atspi-2.0)

# What the Windows build needs besides wine: the mingw-w64 -posix compilers, GoogleTest's sources
# (built for the target), rsvg-convert and icotool for the images and the icon, zip for the
# release archive, zlib for the image decoder's tests; python3 for the test of the lock shared with
# the Linux program.
WINDOWS_BUILD_PACKAGES=(cmake ninja-build googletest g++-mingw-w64-x86-64-posix libz-mingw-w64-dev
  librsvg2-bin icoutils zip python3)

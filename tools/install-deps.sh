#!/bin/sh
# Installs what dalvino needs to build, test and run on Debian 12.
set -eu
packages="
  cmake ninja-build g++ clang libclang-rt-14-dev
  qt6-base-dev qt6-charts-dev qt6-svg-dev libqt6opengl6-dev libgl-dev libfontconfig-dev
  libgtest-dev libbenchmark-dev
  unicode-data
  fonts-liberation
  xvfb xauth openbox
  dpkg-dev file appstream desktop-file-utils man-db
  emscripten nodejs python3
  chromium
"
# The page's tests drive Chromium with puppeteer-core, which npm fetches.
# A node that brings its own npm needs no Debian package for it.
command -v npm >/dev/null 2>&1 || packages="$packages npm"
# Another apt-get at work (an unattended upgrade, a second shell) holds the
# dpkg lock: wait for it, up to ten minutes, instead of failing at once.
wait_for_dpkg="-o DPkg::Lock::Timeout=600"

# apt-get does not wait for the lock of the package lists, even when told
# to wait for dpkg's, so the update is tried again while another holds it.
update_lists() {
  waited=0
  while :; do
    # shellcheck disable=SC2086
    if output=$(LC_ALL=C apt-get $wait_for_dpkg update 2>&1); then
      printf '%s\n' "$output"
      return 0
    fi
    printf '%s\n' "$output" >&2
    case $output in
      *"Could not get lock"*) ;;
      *) return 1 ;;
    esac
    [ "$waited" -lt 600 ] || return 1
    echo "install-deps: another apt-get holds the package lists; trying again in 10 s" >&2
    sleep 10
    waited=$((waited + 10))
  done
}

missing=""
for p in $packages; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
  export DEBIAN_FRONTEND=noninteractive
  update_lists
  # shellcheck disable=SC2086
  apt-get $wait_for_dpkg install -y --no-install-recommends $missing
fi

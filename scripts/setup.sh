#!/usr/bin/env bash
# Installs the Debian packages Blade Isle builds and runs with. Quiet and quick when all are present.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git
  libsdl2-dev libsdl2-mixer-dev libepoxy-dev
  libbullet-dev librecast-dev libtweeny-dev libpugixml-dev nlohmann-json3-dev libglm-dev libstb-dev
  fonts-dejavu-core fonts-droid-fallback fonts-comfortaa xvfb xauth libgl1-mesa-dri libegl-mesa0 libegl-dev
  libnotify-dev libnotify-bin dbus-daemon
  libgtest-dev libbenchmark-dev
)

missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "setup: installing ${#missing[@]} missing packages (first time: a minute or two): ${missing[*]}"
sudo_cmd=()
if [[ $(id -u) -ne 0 ]]; then
  command -v sudo >/dev/null || { echo "setup: not root and sudo is missing; install as root: ${missing[*]}" >&2; exit 1; }
  sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
# Quiet while it works; the whole of apt's output when it fails.
log=$(mktemp)
trap 'rm -f "$log"' EXIT
run_apt() {
  if ! "${sudo_cmd[@]}" apt-get "$@" >"$log" 2>&1; then
    cat "$log" >&2
    echo "setup: apt-get $1 failed (its output is above)" >&2
    exit 1
  fi
}
run_apt update -q
run_apt install -y -q --no-install-recommends "${missing[@]}"
echo "setup: done"

#!/usr/bin/env bash
# Installs one Debian package that only a side script needs (not the game or its tests), when its
# command is missing: install-tool.sh COMMAND PACKAGE.
set -euo pipefail
command=$1
package=$2
command -v "$command" >/dev/null && exit 0
echo "install-tool: $command is missing; installing the Debian package $package"
sudo_cmd=()
if [[ $(id -u) -ne 0 ]]; then
  command -v sudo >/dev/null || { echo "install-tool: not root and sudo is missing; install $package as root" >&2; exit 1; }
  sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q >/dev/null
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "$package" >/dev/null

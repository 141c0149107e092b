#!/bin/sh
# Installs the Debian packages Quorvale needs to build, test and run, when any is missing.
# Costs a dpkg query when everything is present.
set -eu
packages="g++ cmake make pkg-config libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libimgui-dev
libstb-dev libpng-dev nlohmann-json3-dev fonts-dejavu-core libgtest-dev libgmock-dev libbenchmark-dev"
missing=""
for p in $packages; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
done
[ -z "$missing" ] && exit 0
echo "Installing:$missing"
if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update
# shellcheck disable=SC2086
$sudo apt-get install -y --no-install-recommends $missing

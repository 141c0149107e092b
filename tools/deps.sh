#!/bin/sh
# Installs the Debian packages Quorvale needs to build, test and run, when any is missing.
# Costs a dpkg query when everything is present.
#   tools/deps.sh        the desktop game and its tests
#   tools/deps.sh web    also the web build (emscripten), Chromium and the browser tests' npm
#                        packages (the machine's own Node.js and npm; never a downloaded browser)
set -eu
packages="g++ cmake make pkg-config libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libimgui-dev
libstb-dev libpng-dev nlohmann-json3-dev fonts-dejavu-core libgtest-dev libgmock-dev libbenchmark-dev"
web=""
for arg in "$@"; do
    case "$arg" in
    web) web=1 ;;
    *)
        echo "usage: tools/deps.sh [web]" >&2
        exit 2
        ;;
    esac
done
if [ -n "$web" ]; then
    packages="$packages emscripten node-acorn chromium python3"
fi
missing=""
for p in $packages; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
done
if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi
if [ -n "$missing" ]; then
    echo "Installing:$missing"
    export DEBIAN_FRONTEND=noninteractive
    $sudo apt-get update
    # shellcheck disable=SC2086
    $sudo apt-get install -y --no-install-recommends $missing
fi
if [ -n "$web" ]; then
    # A machine with a Node.js of its own keeps it; a plain Debian one takes Debian's npm (its
    # nodejs came with emscripten).
    if ! command -v npm >/dev/null; then
        echo "Installing: npm"
        export DEBIAN_FRONTEND=noninteractive
        $sudo apt-get update
        $sudo apt-get install -y --no-install-recommends npm
    fi
    if ! command -v node >/dev/null || ! command -v npm >/dev/null; then
        echo "tools/deps.sh: the web build needs Node.js and npm on PATH" >&2
        exit 1
    fi
    # The browser tests' packages, exactly as locked; again only when the lock file changed.
    cd "$(dirname "$0")/../web"
    if ! cmp -s package-lock.json node_modules/.installed-lock.json 2>/dev/null; then
        PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --ignore-scripts
        cp package-lock.json node_modules/.installed-lock.json
    fi
fi

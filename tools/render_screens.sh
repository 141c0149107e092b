#!/bin/sh
# Renders every screen and window of the game headless into docs/screens/ as PNG, by playing the
# driver scripts in tools/screens/ (each with its own fixed date and seed on its "#@" line, so the
# pictures come out the same on every run). They are kept, so they are compressed hard.
#
#   tools/render_screens.sh [DRIVER [OUTDIR]]
#
# DRIVER defaults to build/quorvale-driver and is not built here; OUTDIR to docs/screens.
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
driver=${1:-build/quorvale-driver}
out=${2:-$root/docs/screens}

case $driver in
    /*) ;;
    *) driver=$(pwd)/$driver ;;
esac
if [ ! -x "$driver" ]; then
    echo "render_screens.sh: no driver at $driver (build it first)" >&2
    exit 2
fi
mkdir -p "$out"
out=$(cd "$out" && pwd)

data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

status=0
for script in "$root"/tools/screens/*.txt; do
    name=$(basename "$script" .txt)
    opts=$(sed -n 's/^#@//p' "$script" | tr '\n' ' ')
    # A script may start from a save file of its own, kept beside it as NAME.save.
    mkdir -p "$data/$name"
    if [ -f "${script%.txt}.save" ]; then cp "${script%.txt}.save" "$data/$name/data_quorvale.cfg"; fi
    # Shots are written relative to the output directory; each script plays a game of its own.
    # shellcheck disable=SC2086
    if (cd "$out" && "$driver" --data-dir "$data/$name" --png-level 9 $opts --script "$script" >/dev/null); then
        echo "rendered $name"
    else
        echo "render_screens.sh: $name failed" >&2
        status=1
    fi
done
echo "$(ls "$out"/*.png | wc -l) pictures in $out"
exit $status

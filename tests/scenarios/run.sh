#!/bin/sh
# Runs one scenario script through the headless driver, in a fresh data directory, with the
# options its "#@" line names.
set -eu
driver="$1"
script="$2"
opts=$(sed -n 's/^#@//p' "$script" | tr '\n' ' ')
# A "#ulimit" line limits the driver's process, e.g. its file size to test a full disk.
limit=$(sed -n 's/^#ulimit //p' "$script")
if [ -n "$limit" ]; then
  # shellcheck disable=SC2086
  ulimit $limit
fi
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
case "$driver" in
*.js)
    # The WebAssembly driver runs under Node.js (whose own fetch would break its loader) and
    # takes no screenshots: it plays the script without its shot lines.
    grep -v '^[[:space:]]*shot[[:space:]]' "$script" >"$data/script.txt" || true
    script="$data/script.txt"
    set -- node --no-experimental-fetch "$driver"
    ;;
*) set -- "$driver" ;;
esac
# shellcheck disable=SC2086
"$@" --data-dir "$data" $opts --script "$script"

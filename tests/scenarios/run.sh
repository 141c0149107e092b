#!/bin/sh
# Runs one scenario script through the headless driver, in a fresh data directory, with the
# options its "#@" line names.
set -eu
driver="$1"
script="$2"
opts=$(sed -n 's/^#@//p' "$script" | tr '\n' ' ')
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
# shellcheck disable=SC2086
"$driver" --data-dir "$data" $opts --script "$script"

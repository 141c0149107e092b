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
# shellcheck disable=SC2086
"$driver" --data-dir "$data" $opts --script "$script"

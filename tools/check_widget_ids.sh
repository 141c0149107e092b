#!/bin/sh
# Fails on a widget id written as a bare string in window code: a look-up, a comparison in a press
# handler, or a widget built with one. Ids are the named constants of the window's `Id` (or of the
# shared part's), so a misspelt id does not compile. Tables that pair ids with captions are fine.
# Usage: check_widget_ids.sh [REPOSITORY_ROOT]
set -eu
cd "${1:-.}"
files=$(find game projects research market team windows -name '*.cpp' -o -name '*.h' -o -name '*.inl' | sort)
# shellcheck disable=SC2086
if grep -nE '\b(get|find)\("|\bid [!=]= "|\bui::[a-zA-Z]+\([^,;"]+, "[a-z]' $files; then
    echo "widget ids above are bare strings; use the window's Id constants"
    exit 1
fi

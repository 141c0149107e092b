#!/bin/sh
# Fails on an include that runs against the layers, lowest first:
#   core < ui < model < windows < projects | research | market | team < persistence < game
#        < platform | web < app
# A folder includes its own files and those of the layers below it, never one above nor one
# beside it on the same layer. SDL and Dear ImGui belong to platform/ (app/ may start SDL),
# emscripten to web/ (and app/), nlohmann/json to the sources of persistence/.
# Usage: check_layers.sh [REPOSITORY_ROOT]
set -eu
root="${1:-.}"
cd "$root"
folders="core ui model windows projects research market team persistence game platform web app"
files=$(for d in $folders; do [ -d "$d" ] && find "$d" -type f \( -name '*.h' -o -name '*.cpp' -o -name '*.inl' \); done | sort)
[ -n "$files" ] || { echo "check_layers: no sources under $root" >&2; exit 2; }

# shellcheck disable=SC2086
awk '
function rank(folder) {
    if (folder == "core") return 0
    if (folder == "ui") return 1
    if (folder == "model") return 2
    if (folder == "windows") return 3
    if (folder == "projects" || folder == "research" || folder == "market" || folder == "team") return 4
    if (folder == "persistence") return 5
    if (folder == "game") return 6
    if (folder == "platform" || folder == "web") return 7
    if (folder == "app") return 8
    return -1
}
function fail(why) {
    printf "%s:%d: %s\n", FILENAME, FNR, why
    bad++
}
FNR == 1 { split(FILENAME, parts, "/"); here = parts[1] }
/^[ \t]*#[ \t]*include[ \t]*"/ {
    target = $0
    sub(/^[^"]*"/, "", target)
    sub(/".*$/, "", target)
    if (target ~ /\.\.\//) { fail("reaches out of its folder with ../ (" target ")"); next }
    if (index(target, "/") == 0) next  # beside the including file
    split(target, t, "/")
    there = t[1]
    if (rank(there) < 0 || there == here) next
    if (rank(there) >= rank(here)) fail(here "/ may not include " target " (" there "/ is not below it)")
    next
}
/^[ \t]*#[ \t]*include[ \t]*</ {
    target = $0
    sub(/^[^<]*</, "", target)
    sub(/>.*$/, "", target)
    if (target ~ /^SDL/ && here != "platform" && here != "app") fail("SDL belongs to platform/ (" target ")")
    if (target ~ /^(imgui|backends\/imgui)/ && here != "platform") fail("Dear ImGui belongs to platform/ (" target ")")
    if (target ~ /^emscripten/ && here != "web" && here != "app") fail("emscripten belongs to web/ (" target ")")
    if (target ~ /^nlohmann/ && (here != "persistence" || FILENAME !~ /\.cpp$/))
        fail("nlohmann/json belongs to the sources of persistence/, not its headers (" target ")")
}
END {
    if (bad) { printf "%d include(s) against the layers\n", bad; exit 1 }
}
' $files

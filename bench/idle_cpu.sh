#!/bin/sh
# The desktop game's CPU while nothing changes, under a virtual X display: the title screen, then
# a running game (a saved late game continued, the clock going). Prints the share of one core the
# game's process used over each stretch.
#
#   bench/idle_cpu.sh GAME [SECONDS]
#
# Needs xvfb-run and xdotool (Debian's xvfb and xdotool).
set -eu
game=$1
seconds=${2:-10}
root=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/data/quorvale/quorvale"
cp "$root/fuzz/corpus/late_game.cfg" "$work/data/quorvale/quorvale/data_quorvale.cfg"

cat >"$work/measure.sh" <<'INNER'
#!/bin/sh
set -eu
game=$1 seconds=$2
XDG_DATA_HOME=$WORK/data SDL_AUDIODRIVER=dummy "$game" &
pid=$!
ticks=$(getconf CLK_TCK)
cpu() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
share() {
    a=$(cpu); sleep "$seconds"; b=$(cpu)
    echo "$1: $(echo "$a $b $ticks $seconds" | awk '{printf "%.1f %% of a core", 100 * ($2 - $1) / $3 / $4}')"
}
sleep 3
share "title screen"
win=$(xdotool search --sync --pid "$pid" | head -1)
# Continue sits in the middle of the button row of a 1024 x 600 window.
xdotool mousemove --window "$win" 512 393 click 1
sleep 1
xdotool mousemove --window "$win" 900 560
sleep 2
[ -n "${SHOT:-}" ] && import -window root "$SHOT"
share "running game"
kill "$pid"
wait "$pid" 2>/dev/null || true
INNER
SHOT=${SHOT:-} WORK=$work xvfb-run -a -s "-screen 0 1280x800x24" sh "$work/measure.sh" "$game" "$seconds"

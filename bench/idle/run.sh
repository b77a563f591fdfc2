#!/usr/bin/env bash
# The game at rest: processor time over a while (30 s by default) on the main screen, on a still
# pause popup and in each game in play (bench/idle/play/*.txt; until its result shows), with SDL's
# OpenGL and software renderers, under a virtual display
# with Mesa's CPU renderer on a fixed 4 threads; beside Tux Paint's title screen measured the
# same way where Debian's `tuxpaint` is installed (nothing is installed here: it is skipped when
# missing) and beside an older build of quorrin when BASELINE names its program. Then the peak
# memory over a tour of the screens in the window, and each game's headless simulation speed.
# Then the every-screen tour (tests/desktop/scripts/every_screen.txt) in the real window: for
# each screen the processor share while it was up and its longest pass of the frame loop, beside
# the baseline's when the baseline build has an idle_bench (bench/idle/build-baseline.sh makes one).
# Every program runs on the cores in CORES (default 0,1: a small laptop's two).
#
#   bench/idle/run.sh [BUILD_DIR]            (BUILD_DIR: a release build, default build/release)
#   BASELINE=path/to/old/quorrin REST=30 bench/idle/run.sh
#   ONLY="main screen" TOUR=0 bench/idle/run.sh    (only the rows whose name holds ONLY; no tours)
#   RENDERERS=default SCREENS=0 bench/idle/run.sh  (one renderer; no every-screen tour)
# The table goes to standard output and to BUILD_DIR/bench-idle.md.
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$root/build/release}" && pwd)
rest=${REST:-30}
baseline=${BASELINE:-}
cores=${CORES:-0,1}
renderers=${RENDERERS:-default opengl software}
out="$build/bench-idle.md"

if ! command -v xvfb-run > /dev/null; then
  echo "bench-idle needs xvfb-run (scripts/install-deps.sh installs it)" >&2
  exit 1
fi

if [ -z "${BENCH_IDLE_INSIDE:-}" ]; then
  # One virtual display for the whole run, so that every figure is taken side by side.
  BENCH_IDLE_INSIDE=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" taskset -c "$cores" "$0" "$build"
fi

export LP_NUM_THREADS=4
tick=$(getconf CLK_TCK)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# Ends a program that may ask before it quits (Tux Paint does).
stop() {
  kill "$1" 2> /dev/null || true
  for _ in 1 2 3 4 5 6 7 8 9 10; do kill -0 "$1" 2> /dev/null || break; sleep 0.2; done
  kill -9 "$1" 2> /dev/null || true
  wait "$1" 2> /dev/null || true
}

# with_renderer RENDERER CMD...: CMD with SDL_RENDER_DRIVER set, or, for "default", unset (the
# program's own choice: OpenGL, or software drawing where OpenGL would run on the processor).
with_renderer() {
  local renderer=$1
  shift
  # exec: run in the background, the program itself is the process measured
  if [ "$renderer" = default ]; then exec env -u SDL_RENDER_DRIVER "$@"; else SDL_RENDER_DRIVER=$renderer exec "$@"; fi
}

cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
peak_kib() { awk '/VmHWM/ {print $2}' "/proc/$1/status"; }

# measure NAME RENDERER CMD...: starts CMD, waits until it prints "ready" (or 6 s for programs
# that do not), then takes its processor time over $rest seconds.
measure() {
  local name=$1 renderer=$2
  shift 2
  [[ "$name" == *${ONLY:-}* ]] || return 0
  local log="$tmp/log.$RANDOM"
  with_renderer "$renderer" "$@" > "$log" 2>&1 &
  local pid=$!
  local waited=0
  if [[ "$1" == *idle_bench ]]; then
    until grep -q '^ready' "$log" 2> /dev/null || [ $waited -ge 600 ] || ! kill -0 $pid 2> /dev/null; do
      sleep 0.1; waited=$((waited + 1))
    done
  else
    sleep 6
  fi
  sleep 1
  if ! kill -0 $pid 2> /dev/null; then
    printf '| %-34s | %-8s | %12s |\n' "$name" "$renderer" "did not run" | tee -a "$out"
    return
  fi
  local before after
  before=$(cpu_ticks $pid)
  sleep "$rest"
  after=$(cpu_ticks $pid)
  stop $pid
  printf '| %-34s | %-8s | %10.1f %% |\n' "$name" "$renderer" \
    "$(awk -v d=$((after - before)) -v t="$tick" -v r="$rest" 'BEGIN {print d * 100 / t / r}')" | tee -a "$out"
}

# measure_play NAME RENDERER IDLE_BENCH SCRIPT: plays SCRIPT (it ends in a game), then takes the
# processor share from its end until the screen changes (the game's result shows) or $rest seconds
# have passed, as idle_bench --screens measures it ("held"); the seconds it held are given too.
measure_play() {
  local name=$1 renderer=$2 bench=$3 script=$4
  [[ "$name" == *${ONLY:-}* ]] || return 0
  local held
  held=$(with_renderer "$renderer" "$bench" --script "$script" --stay "$rest" --screens --data-dir "$tmp/play.$RANDOM" \
    2> /dev/null | grep '^held' || true)
  if [ -z "$held" ]; then
    printf '| %-34s | %-8s | %12s |\n' "$name" "$renderer" "did not run" | tee -a "$out"
    return
  fi
  printf '| %-34s | %-8s | %10.1f %% | %s s |\n' "$name" "$renderer" "$(cut -f3 <<< "$held")" "$(cut -f5 <<< "$held")" | tee -a "$out"
}

# The baseline's idle_bench, made with it by bench/idle/build-baseline.sh.
base_idle=""
[ -n "$baseline" ] && base_idle="$(dirname "$baseline")/bench/idle/idle_bench"
[ -x "$base_idle" ] || base_idle=""

{
  echo "## Desktop at rest ($(date -u +%Y-%m-%d), $(getconf _NPROCESSORS_ONLN) cores, run on cores $cores, LP_NUM_THREADS=4, ${rest} s each)"
  echo
  echo "| what | renderer | CPU of a core | a game: seconds in play |"
  echo "|---|---|---|---|"
} | tee "$out"

idle="$build/bench/idle/idle_bench"
for renderer in $renderers; do
  if [ -n "$baseline" ]; then
    measure "main screen, baseline build" $renderer "$baseline" --mute --data-dir "$tmp/base-$renderer"
  fi
  measure "main screen" $renderer "$build/quorrin" --mute --data-dir "$tmp/new-$renderer"
  measure "pause popup (still)" $renderer "$idle" --script "$root/bench/idle/pause.txt" --stay $((rest + 10))
  for script in "$root"/bench/idle/play/*.txt; do
    game=$(basename "$script" .txt)
    game=${game//_/ }
    [ -n "$base_idle" ] && measure_play "$game in play, baseline build" $renderer "$base_idle" "$script"
    measure_play "$game in play" $renderer "$idle" "$script"
  done
  if command -v tuxpaint > /dev/null; then
    measure "Tux Paint title screen" $renderer tuxpaint --nosound --windowed --1024x768 --nolockfile
  else
    printf '| %-34s | %-8s | %12s |\n' "Tux Paint title screen" $renderer "not installed" | tee -a "$out"
  fi
done

[ "${TOUR:-1}" = 0 ] && exit 0
# Peak resident memory over a tour of the screens in the window, with each renderer.
echo | tee -a "$out"
for renderer in $renderers; do
  with_renderer "$renderer" "$idle" --script "$root/tests/desktop/scripts/redraw_tour.txt" --stay 5 > "$tmp/tour.log" 2>&1 &
  pid=$!
  until grep -q '^ready' "$tmp/tour.log" 2> /dev/null || ! kill -0 $pid 2> /dev/null; do sleep 0.2; done
  peak=$(peak_kib $pid 2> /dev/null || echo 0)
  stop $pid
  printf 'Peak resident memory over the tour (tests/desktop/scripts/redraw_tour.txt), %s: %.1f MiB\n\n' \
    $renderer "$(awk -v k="$peak" 'BEGIN {print k / 1024}')" | tee -a "$out"
done
# The every-screen tour: each screen's processor share and longest pass, by default renderer.
# Each game is left to itself for PLAY seconds (default 40) rather than the script's 100, to keep
# the run short; most games still reach their result popup (a row of its own), and the back key
# leaves the game from under it.
sed "s/^wait 100\( \|$\)/wait ${PLAY:-40}\1/" "$root/tests/desktop/scripts/every_screen.txt" > "$tmp/every_screen.txt"
tour_screens() {  # tour_screens IDLE_BENCH OUT TRACE: TRACE gets the way through the tour and its passes over 10 ms
  with_renderer default "$1" --script "$tmp/every_screen.txt" --stay 1 --screens --slow 10 \
    --data-dir "$tmp/screens.$RANDOM" 2> "$3" | grep -E '^(screen|peak)' > "$2" || true
}
if [ "${SCREENS:-1}" != 0 ]; then
  tour_screens "$idle" "$tmp/screens.new" "$build/bench-idle-tour.log"
  [ -n "$base_idle" ] && tour_screens "$base_idle" "$tmp/screens.base" "$build/bench-idle-tour-baseline.log"
  [ -n "$base_idle" ] || : > "$tmp/screens.base"
  {
    echo
    echo "Every screen of tests/desktop/scripts/every_screen.txt, default renderer: processor share while the"
    echo "screen was up (all threads) and its longest pass of the frame loop; baseline $([ -n "$base_idle" ] && echo "$base_idle" || echo "not measured")."
    echo
    echo "| screen | CPU baseline | CPU | ratio | worst pass baseline | worst pass | its parts: events / steps / drawing / present |"
    echo "|---|---:|---:|---:|---:|---:|---|"
    awk -F'\t' 'NR == FNR { if ($1 == "screen") { cpu[$2] = $3; worst[$2] = $4 } next }
      $1 == "screen" {
        b = ($2 in cpu) ? sprintf("%.1f %%", cpu[$2]) : "-"
        r = ($2 in cpu && $3 > 0) ? sprintf("%.2f", cpu[$2] > 0 ? $3 / cpu[$2] : 0) : "-"
        w = ($2 in worst) ? sprintf("%.1f ms", worst[$2]) : "-"
        printf "| %s | %s | %.1f %% | %s | %s | %.1f ms | %s |\n", $2, b, $3, r, w, $4, $7
      }' "$tmp/screens.base" "$tmp/screens.new"
    for f in base new; do
      awk -F'\t' -v who="$f" '$1 == "peak" { printf "\nPeak resident memory over the every-screen tour, %s:%s\n", who, $NF }' "$tmp/screens.$f"
    done
    echo
  } | tee -a "$out"
fi
{
  echo "Headless simulation, each game in play for 300 s of game time:"
  echo
  echo '```'
  "$build/bench/idle/sim_bench" --seconds 300
  echo '```'
} | tee -a "$out"
echo "(written to $out)"

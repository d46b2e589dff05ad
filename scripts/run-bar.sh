#!/usr/bin/env bash
# The bar of the run command on a busy machine and a real disk. It starts the README's run (the client
# headless with --autoplay on a fresh data folder, as scripts/run.sh does) RUNS times, PARALLEL at a time,
# with the data folders on disk, beside a full parallel build of a scratch copy of the sources; each run
# then starts twice more on its folder (with --matches 0, which signs out at the end, then once more,
# which meets the login panel). Every start must exit 0, give up no tour step and no match, and print
# figures equal to the embedded backend's stored records (scripts/run-bar-check.py). Then a run of
# --matches COST_MATCHES alone on an idle machine and one beside the build: the second must finish and
# its wall time per match stay within 1.5 times the first's.
#
#   scripts/run-bar.sh [--runs 20] [--parallel 4] [--load-jobs N] [--no-load] [--cost-matches 100]
#                      [--folder DIR] [--client PATH] [-- extra client arguments]
#
# Prints one line per start and the figures; exits 0 when the bar is met, 1 when not.
set -euo pipefail
cd "$(dirname "$0")/.."
repo="$(pwd)"

runs=20
parallel=4
load_jobs="$(nproc)"
load=1
cost_matches=100
folder="$repo/build/run-bar"
client=""
extra=()
while [ $# -gt 0 ]; do
    case "$1" in
        --runs) runs="$2"; shift 2 ;;
        --parallel) parallel="$2"; shift 2 ;;
        --load-jobs) load_jobs="$2"; shift 2 ;;
        --no-load) load=0; shift ;;
        --cost-matches) cost_matches="$2"; shift 2 ;;
        --folder) folder="$2"; shift 2 ;;
        --client) client="$2"; shift 2 ;;
        --) shift; extra=("$@"); break ;;
        *) echo "run-bar: unknown option $1" >&2; exit 2 ;;
    esac
done

if [ -z "$client" ]; then
    cmake --preset release >/dev/null
    cmake --build --preset release -j "$(nproc)" --target stumpwell >/dev/null
    client="$repo/build/release/app/stumpwell"
fi
rm -rf "$folder"
mkdir -p "$folder"
if [ "$(stat -f -c %T "$folder")" = tmpfs ]; then
    echo "run-bar: $folder is on a memory-backed file system; name a folder on disk with --folder" >&2
    exit 2
fi

load_pid=""
stop_load() {
    if [ -n "$load_pid" ]; then
        kill -- "-$load_pid" 2>/dev/null || true
        wait "$load_pid" 2>/dev/null || true
        load_pid=""
    fi
}
trap stop_load EXIT

# A full parallel build of a scratch copy, again and again, with no compiler cache to lighten it.
start_load() {
    [ "$load" = 1 ] || return 0
    local scratch="$folder/load"
    mkdir -p "$scratch/src"
    git -C "$repo" archive HEAD | tar -x -C "$scratch/src"
    set -m
    (
        export CCACHE_DISABLE=1
        while true; do
            rm -rf "$scratch/build"
            cmake -S "$scratch/src" -B "$scratch/build" -DCMAKE_BUILD_TYPE=Release >/dev/null 2>&1 || true
            cmake --build "$scratch/build" -j "$load_jobs" >/dev/null 2>&1 || true
        done
    ) &
    load_pid=$!
    set +m
    sleep 20  # the build is under way before the first start
}

# One start of the client on `data`, its lines in `out`; prints its exit code and wall seconds.
start_client() {
    local data="$1" out="$2"
    shift 2
    local began ended code=0
    began="$(date +%s.%N)"
    "$client" --headless --autoplay --data "$data" "$@" "${extra[@]}" >"$out" 2>"$out.err" || code=$?
    ended="$(date +%s.%N)"
    echo "$code $(awk "BEGIN { printf \"%.2f\", $ended - $began }")"
}

# One run: a fresh start, a second start with --matches 0 (signs out), a third start (a login panel).
one_run() {
    local n="$1" run="$folder/run$1"
    mkdir -p "$run"
    local result=""
    for start in 1 2 3; do
        local args=()
        [ "$start" = 2 ] && args=(--matches 0)
        read -r code seconds < <(start_client "$run/data" "$run/start$start.txt" "${args[@]}")
        result+="start$start=$code/${seconds}s "
        echo "$code" >"$run/start$start.code"
    done
    echo "run $n: $result"
}

start_load
echo "run-bar: $runs runs, $parallel at a time, data on $(stat -f -c %T "$folder") under $folder," \
     "load: $([ "$load" = 1 ] && echo "a build with -j $load_jobs" || echo none)"
for ((first = 1; first <= runs; first += parallel)); do
    pids=()
    for ((n = first; n < first + parallel && n <= runs; ++n)); do
        one_run "$n" &
        pids+=($!)
    done
    for pid in "${pids[@]}"; do wait "$pid"; done
done
ok=1
python3 scripts/run-bar-check.py "$folder" "$runs" || ok=0
stop_load

# The per-match wall cost of a long run, idle and then beside the build.
if [ "$cost_matches" -gt 0 ]; then
    read -r idle_code idle_seconds < <(start_client "$folder/cost-idle/data" "$folder/cost-idle.txt" --matches "$cost_matches")
    start_load
    read -r load_code load_seconds < <(start_client "$folder/cost-load/data" "$folder/cost-load.txt" --matches "$cost_matches")
    stop_load
    python3 scripts/run-bar-check.py --cost "$folder/cost-idle.txt" "$idle_code" "$idle_seconds" \
        "$folder/cost-load.txt" "$load_code" "$load_seconds" || ok=0
fi
[ "$ok" = 1 ] && echo "run-bar: the bar is met" || echo "run-bar: the bar is NOT met"
[ "$ok" = 1 ]

#!/usr/bin/env bash
# Installs what is needed, then builds and runs every test: the normal build,
# an address and undefined-behaviour sanitizer build (clang, which also gives a
# short run of each fuzz target), and a thread-sanitizer run of the threaded
# code. Warnings are errors.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"

# Tests start their own simulators on private sockets; keep them off the user's.
export XDG_RUNTIME_DIR=$(mktemp -d)
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
# Most tests spend their time waiting on simulated modules and boards at the
# pace of their links: many of them run side by side (a fully parallel run
# keeps the CPU less than half busy). The window's tests, the fault scenarios
# and the link's timing checks need the CPU when they need it, so they run a
# few at a time, beside the rest.
sensitive='^Faults/FaultScenarioTest|^DirectLinkTimingTest\.'
run_tests() { # run_tests DIR EXCLUDED-REGEX [ctest filters for every group]
    local dir=$1 excluded=$2 failed=0 pid
    shift 2
    ctest --test-dir "$dir" --output-on-failure -j 6 --no-tests=error -E "$sensitive|$excluded" \
        -LE gui "$@" >"$dir/side-by-side.log" 2>&1 &
    pid=$!
    ctest --test-dir "$dir" --output-on-failure -j 3 --no-tests=ignore -R "$sensitive" -E "$excluded" \
        -LE gui "$@" || failed=1
    ctest --test-dir "$dir" --output-on-failure -j 3 --no-tests=ignore -L gui -E "$excluded" "$@" ||
        failed=1
    wait "$pid" || failed=1
    cat "$dir/side-by-side.log"
    return "$failed"
}
started=$SECONDS
# Line tables are enough for the sanitizers' and the tests' stack traces, and
# they build in two thirds of the time of full debug information.
export DEBUG_INFO=-g1
stage() { echo "== $1 (at $((SECONDS - started)) s)"; }

stage "format"
"$root/scripts/check-format.sh"

stage "build and test"
"$root/scripts/build.sh" "$root/build" -DPARLIX_WERROR=ON
run_tests "$root/build" "^$"

fuzz_seconds=${FUZZ_SECONDS:-10}
stage "address and undefined-behaviour sanitizers, and the fuzz targets ($fuzz_seconds s each)"
# One clang build serves both: the fuzz instrumentation brings address and
# undefined-behaviour sanitizers to every library and test, so the core's
# tests run under them here and the fuzz targets come from the same build.
# Unoptimised: it compiles faster and checks the same. The window and its
# tests run once, in the normal build; the sanitizers cover the core, where
# the threads and the protocol live. The command line's tests start a
# parlix-cli for every case and wait on the module at its pace; they too run
# once, in the normal build.
CC=clang CXX=clang++ BUILD_TYPE=Debug "$root/scripts/build.sh" "$root/build-asan" \
    -DPARLIX_WERROR=ON -DPARLIX_FUZZ=ON -DPARLIX_GUI=OFF -DPARLIX_CLI_TESTS=OFF
# The fault scenarios and the command line through every simulated board and
# host drive whole reads for minutes; they run once, in the normal build.
run_tests "$root/build-asan" '^Faults/|^(Boards|Faults)/Arduino(Board|Fault)CliTest|^StampCliTest\.'

# Each target starts from its seeds and any saved crash (a crash there that
# still crashes fails the run); what it finds goes to a scratch folder, never
# into the repository. One target per core.
fuzz() {
    local target=$1 scratch="$root/build-asan/fuzz-runs/$1"
    rm -rf "$scratch"
    mkdir -p "$scratch/found"
    local inputs=("$root/tests/fuzz/corpus/$target")
    [ -d "$root/tests/fuzz/crashes/$target" ] && inputs+=("$root/tests/fuzz/crashes/$target")
    if ! "$root/build-asan/fuzz/fuzz-$target" -max_total_time="$fuzz_seconds" -timeout=5 \
        -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$scratch/" \
        "$scratch/found" "${inputs[@]}" >"$scratch/log" 2>&1; then
        tail -n 60 "$scratch/log"
        echo "fuzz-$target failed; the input is in $scratch/"
        touch "$scratch/failed"
        return
    fi
    echo "fuzz-$target: $(grep -o 'stat::number_of_executed_units: [0-9]*' "$scratch/log" |
        grep -o '[0-9]*$') runs, $(grep -o 'cov: [0-9]* ft: [0-9]*' "$scratch/log" | tail -n 1)"
}
for target in command-file settings-ini module-json shell-line amc-reader data-response data-header firmware-file code-template; do
    fuzz "$target" &
    while (($(jobs -rp | wc -l) >= $(nproc))); do wait -n || true; done
done
wait
if compgen -G "$root/build-asan/fuzz-runs/*/failed" >/dev/null; then exit 1; fi

stage "thread sanitizer (threaded code)"
BUILD_TYPE=Debug TARGETS=threaded-tests "$root/scripts/build.sh" "$root/build-tsan" \
    -DPARLIX_WERROR=ON -DPARLIX_SANITIZE=thread
export TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1"
run_tests "$root/build-tsan" "^$" -L threaded
echo "== all stages passed in $((SECONDS - started)) s"

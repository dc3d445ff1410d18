#!/usr/bin/env bash
# The long fuzz run behind `make fuzz`: builds the libFuzzer targets of fuzz/
# with clang and runs each for SECONDS, all at once, from the committed seeds
# and what earlier runs found.
#   tools/fuzz.sh SECONDS BUILD_DIR
# Inputs found go to BUILD_DIR/corpus/TARGET, inputs that fail to
# BUILD_DIR/findings/TARGET; the status is non-zero when any target fails.
set -euo pipefail
seconds="$1"
out="$2"
cd "$(dirname "$0")/.."

cmake -S fuzz -B "$out" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$out" -j"$(nproc)"

# target, dictionary, seed folder
runs=(
    "input_config_fuzz input_config.dict input_config"
    "meta_fuzz meta.dict meta"
    "run_line_fuzz meta.dict run_line"
)
pids=()
for run in "${runs[@]}"; do
    read -r target dict seeds <<<"$run"
    mkdir -p "$out/corpus/$target" "$out/findings/$target"
    "$out/$target" -max_total_time="$seconds" -max_len=8192 -timeout=10 -print_final_stats=1 \
        -dict="fuzz/$dict" -artifact_prefix="$out/findings/$target/" \
        "$out/corpus/$target" "fuzz/corpus/$seeds" >"$out/$target.log" 2>&1 &
    pids+=($!)
done

status=0
for i in "${!runs[@]}"; do
    read -r target _ <<<"${runs[$i]}"
    result=ok
    wait "${pids[$i]}" || { result=FAILED; status=1; }
    inputs="$(awk '/^stat::number_of_executed_units/ { print $2 }' "$out/$target.log")"
    echo "$target: $result, ${inputs:-?} inputs in ${seconds} s," \
         "$(find "$out/corpus/$target" -type f | wc -l) in its corpus (log: $out/$target.log)"
done
exit "$status"

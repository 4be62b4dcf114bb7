#!/usr/bin/env bash
# Fuzzes the ticker file parser with libFuzzer (clang, AddressSanitizer and
# UBSan) for the given number of seconds:  scripts/fuzz-ticker.sh SECONDS
# The corpus grows in build/fuzz/ticker-corpus (seeded from tests/fuzz/ticker-seeds);
# a crashing input is saved in build/fuzz/ and the script fails.
set -euo pipefail
seconds=${1:?usage: $0 SECONDS}
root=$(cd "$(dirname "$0")/.." && pwd)
out=${KELVADI_BUILD_DIR:-$root/build}/fuzz
mkdir -p "$out/ticker-corpus"
cp -n "$root"/tests/fuzz/ticker-seeds/* "$out/ticker-corpus/"

clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all \
  -I"$root" "$root/framework/TickerFile.cpp" "$root/framework/TickerText.cpp" \
  "$root/tests/fuzz/TickerFileFuzz.cpp" -o "$out/ticker_fuzz"

cd "$out"
status=0
./ticker_fuzz -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$out/" \
  ticker-corpus >ticker_fuzz.log 2>&1 || status=$?
grep -E '^(Done|stat::number_of_executed_units|stat::new_units_added)|ERROR|SUMMARY|artifact' ticker_fuzz.log || true
echo "fuzz-ticker: exit $status, full log in $out/ticker_fuzz.log"
exit $status

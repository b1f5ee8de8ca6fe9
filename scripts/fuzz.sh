#!/usr/bin/env bash
# Runs every fuzz target for a fixed number of inputs each: scripts/fuzz.sh [RUNS] [TARGET...]
# (default 20000 runs, every target). Starts from the seeds in fuzz/corpus/<target>/; what the
# fuzzer learns goes to build-fuzz/corpus/<target>/, a crashing input to build-fuzz/crashes/.
# Without clang++ and libFuzzer it says so and exits 0.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-20000}
shift || true
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for source in fuzz/fuzz_*.cpp; do
    name=$(basename "$source" .cpp)
    targets+=("${name#fuzz_}")
  done
fi

skip() {
  echo "fuzz: skipped, clang++ with libFuzzer is not installed (scripts/install-deps.sh --fuzz installs it)"
  exit 0
}
command -v clang++ >/dev/null || skip
probe=$(mktemp -d)
trap 'rm -rf "$probe"' EXIT
echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }' > "$probe/probe.cpp"
clang++ -fsanitize=fuzzer "$probe/probe.cpp" -o "$probe/probe" 2>/dev/null || skip

scripts/build-fuzz.sh build-fuzz
mkdir -p build-fuzz/crashes
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
# FUZZ_SEED fixes libFuzzer's own random choices, so a run (CI's) repeats exactly.
seed_flag=()
[ -n "${FUZZ_SEED:-}" ] && seed_flag=(-seed="$FUZZ_SEED")
for target in "${targets[@]}"; do
  mkdir -p "build-fuzz/corpus/$target"
  echo "fuzz: $target, $runs runs"
  build-fuzz/"fuzz_$target" -runs="$runs" "${seed_flag[@]}" -max_len=8192 -timeout=10 -print_final_stats=1 \
    -artifact_prefix="build-fuzz/crashes/$target-" "build-fuzz/corpus/$target" "fuzz/corpus/$target" \
    2>"build-fuzz/$target.log" || { tail -n 60 "build-fuzz/$target.log"; echo "fuzz: $target failed"; exit 1; }
  grep -E '^stat::number_of_executed_units' "build-fuzz/$target.log" | sed "s/^/fuzz: $target /"
done
echo "fuzz: every target survived $runs runs"

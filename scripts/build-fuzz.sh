#!/usr/bin/env bash
# Builds the fuzz targets of fuzz/ with clang++, libFuzzer and the address and undefined-behaviour
# sanitizers, in their own folder: scripts/build-fuzz.sh [DIR] (default build-fuzz). The g++ builds
# are not touched.
set -euo pipefail
dir=${1:-build-fuzz}
cmake -S "$(dirname "$0")/.." -B "$dir" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DGRAVENMOOR_FUZZ=ON -DGRAVENMOOR_BENCH=OFF >/dev/null
cmake --build "$dir" -j "$(nproc)" --target fuzz

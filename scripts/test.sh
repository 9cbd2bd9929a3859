#!/usr/bin/env bash
# Installs what Zelvor and its tests need (root only for that), builds it with
# its tests and benchmarks and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh test
cmake --preset release -DZELVOR_BENCHMARKS=ON
cmake --build --preset release
ctest --preset release --parallel "$(nproc)"

# The same suite again under AddressSanitizer and UndefinedBehaviorSanitizer;
# any report fails it (the options are in the asan test preset).
cmake --preset asan
cmake --build --preset asan
ctest --preset asan --parallel "$(nproc)"

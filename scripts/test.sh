#!/usr/bin/env bash
# Installs what Zelvor needs, builds it and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake --preset release
cmake --build --preset release
ctest --preset release --parallel "$(nproc)"

# The same suite again under AddressSanitizer and UndefinedBehaviorSanitizer;
# any report fails it (the options are in the asan test preset).
cmake --preset asan
cmake --build --preset asan
ctest --preset asan --parallel "$(nproc)"

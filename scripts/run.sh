#!/usr/bin/env bash
# Installs what Zelvor needs, builds it and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake --preset release
cmake --build --preset release --target zelvor
exec build/release/zelvor "$@"

#!/usr/bin/env bash
# Installs what building and running Zelvor need (root only for that), builds
# the program and starts it. Arguments go to the program.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh run
cmake --preset release
cmake --build --preset release --target zelvor
exec build/release/zelvor "$@"

#!/usr/bin/env bash
# Installs what is missing, builds Pellun with its tests and runs them. Arguments go to ctest.
set -euo pipefail
cd "$(dirname "$0")"
source tools/common.sh

install_packages run test
cmake --preset release -DPELLUN_TESTS=ON
cmake --build --preset release
run_tests --preset release --parallel "$(nproc)" "$@"

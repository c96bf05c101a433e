#!/usr/bin/env bash
# Installs what is missing and builds Pellun.
set -euo pipefail
cd "$(dirname "$0")"
source tools/common.sh

install_packages run
cmake --preset release
cmake --build --preset release

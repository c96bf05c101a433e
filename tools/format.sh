#!/usr/bin/env bash
# Formats every C++ file. With --check, changes nothing and fails if a file needs it.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=(-i)
[[ ${1:-} != --check ]] || mode=(--dry-run --Werror)
git ls-files --cached --others --exclude-standard '*.h' '*.cpp' |
    while read -r file; do [[ ! -f $file ]] || echo "$file"; done |
    xargs -P "$(nproc)" -n 16 clang-format "${mode[@]}"

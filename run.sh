#!/usr/bin/env bash
# Installs what is missing, builds Pellun, and opens FILE or a copy of the example.
# Where there is no display, it analyses that file and writes its calculation report instead.
#
#     ./run.sh [FILE]
set -euo pipefail
file=${1:+$(realpath -m -- "$1")}
cd "$(dirname "$0")"
source tools/common.sh

install_packages run
cmake --preset release --log-level=WARNING
cmake --build --preset release --target pellun

if [[ -z $file ]]; then
    file=$PWD/build/example/ring.vqs
    # An earlier copy is kept: it may hold the user's work.
    [[ -f $file ]] || install -D --mode=644 examples/ring.vqs "$file"
fi

if has_display; then
    exec build/bin/pellun "$file"
fi

readonly analyse=10006 write_report=45044
with_display build/bin/pellun "$file" --command $analyse --command $write_report
name=$(basename "$file")
echo "计算书：$(dirname "$file")/${name%.*}_计算书.doc"

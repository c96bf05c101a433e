#!/usr/bin/env bash
# Plants one include in an otherwise empty tree and checks that tools/check_includes.sh passes or fails on it.
set -euo pipefail
script=$(realpath "$(dirname "$0")/../../tools/check_includes.sh")
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT

# expectation, includer, include
cases=(
    'pass module/shell/a.cpp "module/analysis/b.h"'
    'pass module/shell/dialogs/a.cpp "solver/beam.h"'
    'pass module/model/loads/a.cpp "module/report/b.h"'
    'pass module/design/pages/a.cpp "platform/widgets/b.h"'
    'pass dxf/a.cpp "platform/host/mesh/b.h"'
    'pass module/model/a.cpp <QDialog>'
    'pass tests/a.cpp "module/shell/b.h"'
    'fail module/analysis/a.cpp "module/shell/b.h"'
    'fail module/design/a.cpp "module/model/b.h"'
    'fail module/model/a.cpp "../shell/b.h"'
    'fail module/resources/a.h "module/model/b.h"'
    'fail dxf/a.cpp "module/model/b.h"'
    'fail solver/a.cpp "platform/foundation/b.h"'
    'fail platform/word/a.cpp "reportwriter/b.h"'
    'fail platform/foundation/a.h "platform/widgets/b.h"'
    'fail platform/host/mesh/a.h "platform/host/document/b.h"'
    'fail platform/widgets/a.h "module/resources/b.h"'
    'fail app/a.cpp "tests/support/b.h"'
    'fail module/a.cpp "platform/foundation/b.h"'
)

failures=0
for case in "${cases[@]}"; do
    read -r expected includer include <<<"$case"
    rm -rf "${tree:?}"/*
    mkdir -p "$tree/$(dirname "$includer")" "$tree/module/shell"
    touch "$tree/module/shell/b.h"
    echo "#include $include" >"$tree/$includer"
    if "$script" "$tree" >/dev/null 2>&1; then actual=pass; else actual=fail; fi
    if [[ $actual != "$expected" ]]; then
        echo "expected $expected, got $actual: $includer includes $include"
        failures=$((failures + 1))
    fi
done
((failures == 0))

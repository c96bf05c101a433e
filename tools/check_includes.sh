#!/usr/bin/env bash
# Fails on an include that runs against the layers of docs/architecture.md. It reads the sources alone, so it needs no
# build. With an argument, checks the tree there instead of this one.
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"

# The arrows of the layers: each room and the rooms right below it. A room may include its own files and those of every
# room that it reaches along the arrows. Each room of module/ stands on the host and on resources/, the ids and strings
# that they share. Inside the host, frame/ -> document/ -> mesh/ -> drawing/ -> widgets, so "the host" is frame/ and all
# below it. The solver and the foundation include nothing of ours. Tests and benchmarks may include anything.
declare -A arrows=(
    [app]="platform/host/frame"
    [dxf]="platform/host/frame"
    [module/shell]="module/analysis module/resources platform/host/frame"
    [module/analysis]="module/model module/design solver module/resources platform/host/frame"
    [module/model]="module/report module/resources platform/host/frame"
    [module/design]="module/report module/resources platform/host/frame"
    [module/report]="reportwriter module/resources platform/host/frame"
    [module/resources]="platform/host/frame"
    [solver]=""
    [reportwriter]="platform/word"
    [platform/word]="platform/foundation"
    [platform/host/frame]="platform/host/document"
    [platform/host/document]="platform/host/mesh"
    [platform/host/mesh]="platform/host/drawing"
    [platform/host/drawing]="platform/widgets"
    [platform/widgets]="platform/foundation"
    [platform/foundation]=""
)
checked=()
for tree in app dxf module platform reportwriter solver; do
    [[ ! -d $tree ]] || checked+=("$tree")
done
ours='^(app|dxf|module|platform|reportwriter|solver|tests|benchmarks|cmake)/'

# below ROOM: prints every room that ROOM reaches along the arrows.
below() {
    local next
    for next in ${arrows[$1]}; do
        echo "$next"
        below "$next"
    done
}
declare -A allowed
for room in "${!arrows[@]}"; do
    allowed[$room]=" $room $(below "$room" | sort -u | tr '\n' ' ')"
done

# room_of PATH: sets `room` to the room that holds PATH, the deepest one where rooms nest, or to "" if none does.
room_of() {
    local candidate
    room=
    for candidate in "${!arrows[@]}"; do
        if [[ $1 == "$candidate"/* && ${#candidate} -gt ${#room} ]]; then
            room=$candidate
        fi
    done
}

faults=0
include='^[[:space:]]*#[[:space:]]*include[[:space:]]*([<"])([^>"]+)[>"]'
while IFS=: read -r file line text; do
    [[ $text =~ $include ]] || continue
    quote=${BASH_REMATCH[1]} target=${BASH_REMATCH[2]}
    if [[ ! $target =~ $ours ]]; then
        # A quoted name that is not ours from the top may still be a file beside the includer.
        [[ $quote == '"' && -e $(dirname "$file")/$target ]] || continue
        target=$(realpath -m --relative-to=. "$(dirname "$file")/$target")
    fi
    room_of "$file"
    from=$room
    room_of "$target"
    if [[ -z $from ]]; then
        echo "$file:$line: lies in no room of the layers; give its room a place in tools/check_includes.sh"
        faults=$((faults + 1))
    elif [[ -z $room || ${allowed[$from]} != *" $room "* ]]; then
        echo "$file:$line: $from may not include $target"
        faults=$((faults + 1))
    fi
done < <(grep -rnE "$include" --include='*.h' --include='*.cpp' --include='*.hpp' --include='*.inc' "${checked[@]}")

if ((faults)); then
    echo "$faults include(s) run against the layers of docs/architecture.md" >&2
    exit 1
fi

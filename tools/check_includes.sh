#!/usr/bin/env bash
# Fails when an include runs against the floors of the house (ARCHITECTURE.md):
# engine/ never includes game/; an engine folder includes only the engine folders below it;
# a game subsystem includes only itself and the subsystems before it in the order below, so
# game/core/ includes no other game folder and nothing includes game/app/, the roof; no include
# climbs with "../".
# Usage: bash tools/check_includes.sh [repository root]
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"

layers=(core serial platform assets physics input render ui tween anim audio services app)
declare -A rank
for i in "${!layers[@]}"; do rank[${layers[$i]}]=$i; done

subsystems=(core profile services ui mechanisms actors minigames level meta devtools app)
declare -A order
for i in "${!subsystems[@]}"; do order[${subsystems[$i]}]=$i; done

# Crossings against the order that the code still has, each "file included": none is left.
# Mend a crossing by moving the types or giving the lower side an interface, not by listing it.
declare -A crossing=()

faults=0
fault() {
    echo "$1: $2"
    faults=$((faults + 1))
}

while IFS= read -r hit; do
    file=${hit%%:*}
    rest=${hit#*:}
    line=${rest%%:*}
    [[ ${rest#*:} =~ \"([^\"]*)\" ]] && included=${BASH_REMATCH[1]}
    where="$file:$line"
    case "$included" in
    ../* | */../*) fault "$where" "includes \"$included\" by a relative climb" && continue ;;
    esac
    folder=${file#*/}
    folder=${folder%%/*}
    case "$file" in
    engine/*)
        [[ -v rank[$folder] ]] || { fault "$where" "engine/$folder/ is no engine layer"; continue; }
        case "$included" in
        game/*) fault "$where" "the engine includes \"$included\"" ;;
        engine/*)
            target=${included#*/}
            target=${target%%/*}
            if [[ ! -v rank[$target] ]]; then
                fault "$where" "includes \"$included\" from no engine layer"
            elif ((rank[$target] > rank[$folder])); then
                fault "$where" "engine/$folder/ includes the higher layer engine/$target/ (\"$included\")"
            fi
            ;;
        esac
        ;;
    game/*)
        [[ -v order[$folder] ]] || { fault "$where" "game/$folder/ is no subsystem"; continue; }
        case "$included" in
        game/*)
            target=${included#*/}
            target=${target%%/*}
            if [[ ! -v order[$target] ]]; then
                fault "$where" "includes \"$included\" from no subsystem"
            elif [[ $target == app && $folder != app ]]; then
                fault "$where" "includes the roof from below (\"$included\")"
            elif [[ $folder == core && $target != core ]]; then
                fault "$where" "the game's base includes \"$included\""
            elif ((order[$target] > order[$folder])) && [[ ! -v crossing["$file $included"] ]]; then
                fault "$where" "game/$folder/ includes the later subsystem game/$target/ (\"$included\")"
            fi
            ;;
        esac
        ;;
    esac
done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' engine game)

if ((faults > 0)); then
    echo "$faults include(s) against the floors of the house"
    exit 1
fi
echo "includes follow the floors of the house"

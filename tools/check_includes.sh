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

# Crossings against the order that the code still has, each "file included": the profile's
# reward chest and shop controller reaching the ad and analytics services, the profile's tutorial
# and Heaven reaching the tutorial steps and the notification controller, the services naming
# tutorial steps, the tutorial steps reaching the meta scenes' windows, and a notification list
# hearing the meta scenes' records. Any other crossing fails; mend these by moving the types or
# giving the lower side an interface, and take them off.
declare -A crossing
for known in \
    "game/profile/Heaven.cpp game/ui/widgets/NotificationController.h" \
    "game/profile/RewardChest.cpp game/services/Services.h" \
    "game/profile/RewardChest.cpp game/services/ads/IAdvertisementService.h" \
    "game/profile/RewardChest.h game/services/ads/AdSource.h" \
    "game/profile/RewardChest.h game/services/ads/AdType.h" \
    "game/profile/ShopController.cpp game/services/AnalyticsEventService.h" \
    "game/profile/ShopController.cpp game/services/Services.h" \
    "game/profile/ShopController.cpp game/services/ads/IAdvertisementService.h" \
    "game/profile/Tutorial.cpp game/ui/tutorial/TutorialSteps.h" \
    "game/profile/Tutorial.h game/ui/tutorial/TutorialStep.h" \
    "game/profile/Tutorial.h game/ui/tutorial/TutorialStepsType.h" \
    "game/services/ServicesProfile.cpp game/ui/tutorial/TutorialStep.h" \
    "game/ui/tutorial/TutorialSteps.h game/meta/heaven/WindowHeaven.h" \
    "game/ui/tutorial/TutorialSteps.h game/meta/hell/WindowHell.h" \
    "game/ui/tutorial/TutorialSteps.h game/meta/judgement/WindowJudgment.h" \
    "game/ui/tutorial/WindowTutorialStepAssistants.cpp game/meta/judgement/WindowJudgmentWantedPoster.h" \
    "game/ui/tutorial/WindowTutorialStepAssistants.cpp game/meta/heaven/WindowHeaven.h" \
    "game/ui/tutorial/WindowTutorialStepAssistants.cpp game/meta/hell/WindowHell.h" \
    "game/ui/tutorial/WindowTutorialStepAssistants.cpp game/meta/judgement/WindowJudgment.h" \
    "game/ui/widgets/NotificationBooleanList.cpp game/meta/SceneEvents.h"; do
    crossing[$known]=1
done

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

/*
 * Gives a tutorial step's name as text; a value outside the enumeration passes the switch and
 * yields its number, 7 becoming "7".
 */
#include "game/core/tutorial/TutorialStepsType.h"

std::string ToString(TutorialStepsType type) {
    switch (type) {
        case TutorialStepsType::Hell: return "Hell";
        case TutorialStepsType::Judgement: return "Judgement";
        case TutorialStepsType::Heaven: return "Heaven";
        case TutorialStepsType::Wanted: return "Wanted";
    }
    return std::to_string(static_cast<int>(type));
}

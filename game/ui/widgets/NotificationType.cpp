/*
 * Turns a badge type into text, as the log line of a dot without its badge needs.
 */
#include "game/ui/widgets/NotificationType.h"

std::string ToString(NotificationType type) {
    // With no default case, compilers that check enum switches can warn when a new enumerator is
    // missing here.
    switch (type) {
        case NotificationType::None: return "None";
        case NotificationType::Hell: return "Hell";
        case NotificationType::Heaven: return "Heaven";
        case NotificationType::Daily: return "Daily";
        case NotificationType::Shop: return "Shop";
        case NotificationType::HellNewBuilding: return "HellNewBuilding";
        case NotificationType::HeavenNewBuilding: return "HeavenNewBuilding";
    }
    return std::to_string(static_cast<int>(type));
}

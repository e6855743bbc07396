#pragma once

#include <string>

/// What a badge points to; saved as its number.
enum class NotificationType : int {
    None = 0,
    Hell = 1,
    Heaven = 2,
    Daily = 3,
    Shop = 4,
    HellNewBuilding = 5,
    HeavenNewBuilding = 6,
};

/// The member's name; the number as text for a value without a member.
std::string ToString(NotificationType type);

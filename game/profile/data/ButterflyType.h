#pragma once

/// A butterfly's rarity. Awesome comes before Rare.
enum class ButterflyType : int { Cute = 0, Awesome = 1, Rare = 2, Epic = 3, Mythic = 4 };

enum class ButterflyCategory : int { None = 0, Funny = 1, Event = 2 };

/// Where a butterfly comes from; selects its source badge.
enum class ButterflySource : int { Usual = 0, NewYear = 1 };

/// The member's name ("Cute"): the rarity's text key is "butterfly_" followed by it.
constexpr const char* ToString(ButterflyType type) {
    switch (type) {
        case ButterflyType::Cute: return "Cute";
        case ButterflyType::Awesome: return "Awesome";
        case ButterflyType::Rare: return "Rare";
        case ButterflyType::Epic: return "Epic";
        case ButterflyType::Mythic: return "Mythic";
    }
    return "";
}

#pragma once

/// A butterfly's rarity. Awesome comes before Rare.
enum class ButterflyType : int { Cute = 0, Awesome = 1, Rare = 2, Epic = 3, Mythic = 4 };

enum class ButterflyCategory : int { None = 0, Funny = 1, Event = 2 };

/// Where a butterfly comes from; selects its source badge.
enum class ButterflySource : int { Usual = 0, NewYear = 1 };

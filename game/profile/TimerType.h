#pragma once

/// The capacity timers; saved as their number.
enum class TimerType : int { None = 0, LevelDailyMiteHunt = 1, LevelSnake = 2, NoAdsOffer = 3 };

#pragma once

/// The last completed stage number from which each mini-game opens.
struct GlobalConstrains {
    static constexpr int MiniGameSnakeOpen = 1;
    static constexpr int MiniGameRatingSnakeOpen = 3;
    static constexpr int MiniGameMiteHuntOpen = 6;
};

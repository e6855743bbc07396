/*
 * Defines the saved form of the mini-games, which today means one snake league with its player
 * table. MiniGames wraps the league as an optional, so a document without it can be told apart
 * from one holding a league of zeros. The live classes are only declared here; the conversions
 * that need their members are defined in the .cpp.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/profile/records/SavedList.h"

namespace Core::Profile {
// Declarations are enough, as Convert takes its argument by reference.
class MiniGameSnake;
class MiniGames;
}  // namespace Core::Profile

namespace Dto::Profile {

struct MiniGameSnake {
    /// One row of the league table: the saved and the live form at once.
    struct SnakePlayer {
        std::string Id;
        int FlagNumber = 0;
        int Rating = 0;
        // A float, unlike the int Rating beside it, so comparing the two converts Rating to float.
        float PrevRating = 0;
        // A row made without setting this counts as a bot, so a row for a human player must clear
        // it.
        bool IsBot = true;

        template <class V>
        void Fields(V& v) {
            v("Id", Id);
            v("FlagNumber", FlagNumber);
            v("Rating", Rating);
            v("PrevRating", PrevRating);
            v("IsBot", IsBot);
        }
    };

    long long LastTimeCalculate = 0;
    int League = 0;
    /// Always written as 0 and never read.
    int Rating = 0;
    bool AdsPlay = false;
    SavedList<SnakePlayer> Players;
    bool Reward = false;
    long long LastTimeBotMakeMove = 0;
    int BotMoveCount = 0;
    int LeaguePrev = 0;
    long long NextResetTryTime = 0;
    int TryCount = 0;

    // Copies the rows as they are, because live and saved leagues share the SnakePlayer type.
    static MiniGameSnake Convert(const Core::Profile::MiniGameSnake& league);

    template <class V>
    void Fields(V& v) {
        v("LastTimeCalculate", LastTimeCalculate);
        v("League", League);
        // Still visited although Convert leaves it alone, which keeps the name in the written
        // record.
        v("Rating", Rating);
        v("AdsPlay", AdsPlay);
        v("Players", Players);
        v("Reward", Reward);
        v("LastTimeBotMakeMove", LastTimeBotMakeMove);
        v("BotMoveCount", BotMoveCount);
        v("LeaguePrev", LeaguePrev);
        v("NextResetTryTime", NextResetTryTime);
        v("TryCount", TryCount);
    }
};

struct MiniGames {
    /// Missing means the default league.
    std::optional<Dto::Profile::MiniGameSnake> MiniGameSnake;

    static MiniGames Convert(const Core::Profile::MiniGames& games);

    template <class V>
    void Fields(V& v) {
        v("MiniGameSnake", MiniGameSnake);
    }
};

}  // namespace Dto::Profile

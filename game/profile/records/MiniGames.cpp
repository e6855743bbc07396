/*
 * Copies the live snake league into its saved form and wraps it in the mini-games record.
 */
#include "game/profile/records/MiniGames.h"

#include "game/profile/MiniGameSnake.h"

namespace Dto::Profile {

MiniGameSnake MiniGameSnake::Convert(const Core::Profile::MiniGameSnake& league) {
    // Members are assigned by name, so their order is free here, and Rating, which gets no
    // assignment, keeps its default 0.
    MiniGameSnake saved;
    saved.LastTimeCalculate = league.LastTimeCalculate;
    saved.League = league.League;
    saved.AdsPlay = league.AdsPlay;
    saved.Players = league.Players;
    saved.Reward = league.Reward;
    saved.LastTimeBotMakeMove = league.LastTimeBotMakeMove;
    saved.BotMoveCount = league.BotMoveCount;
    saved.LeaguePrev = league.LeaguePrev;
    saved.NextResetTryTime = league.NextResetTryTime;
    saved.TryCount = league.TryCount;
    return saved;
}

MiniGames MiniGames::Convert(const Core::Profile::MiniGames& games) {
    // The braces fill the optional, so a converted record has its league present.
    return {MiniGameSnake::Convert(games.MiniGameSnake)};
}

}  // namespace Dto::Profile

#pragma once

#include <vector>

#include "engine/core/CallbackList.h"
#include "game/profile/PurchaseContainer.h"
#include "game/profile/data/SnakeLeagueData.h"
#include "game/profile/records/MiniGames.h"

namespace Core::Profile {

/// The snake league: weekly seasons against a table of 49 bots, climbing or falling through
/// the leagues, with two league tries a day and one extra game a day for a rewarded video.
class MiniGameSnake {
public:
    using SnakePlayer = Dto::Profile::MiniGameSnake::SnakePlayer;

    static constexpr long long TimeToCalculate = 604800;
    static constexpr long long BotMoveWindow = 86400;
    static constexpr int TableSize = 50;
    static constexpr int PlayerRow = 25;
    static constexpr int FlagCount = 34;

    /// A new league: league 0, no table yet, the season and the tries starting now.
    MiniGameSnake();
    explicit MiniGameSnake(const Dto::Profile::MiniGameSnake& data);

    int MaxTryCount = 2;
    engine::CallbackList<> OnUpdateEvent;
    long long LastTimeCalculate = 0;
    long long LastTimeBotMakeMove = 0;
    long long NextResetTryTime = 0;
    int TryCount = 0;
    int BotMoveCount = 0;
    int League = 0;
    int LeaguePrev = 0;
    /// Sorted by rating, highest first, whenever built or recalculated.
    std::vector<SnakePlayer> Players;
    bool Reward = false;
    bool AdsPlay = false;

    const SnakeLeagueData& Static() const { return *_static; }
    void Default();
    /// At profile start: a table when there is none, the tries, the season check. Never throws.
    void Init();
    const SnakeLeagueData::SnakeLeague& LeagueSettings() const;
    long long TimeLeftForCalculate() const;
    long long TimeLeftForTry() const;
    /// Tries left, refilled first when their reset time has passed.
    int GetCount();
    void ReSetTry();
    bool IsTryFull() { return GetCount() >= MaxTryCount; }
    void StartSnakeGame() { TryCount = std::max(0, GetCount() - 1); }
    void SetAdsPlay();
    /// Scores a finished league game; `place` counts from 0.
    void FinishGame(int totalScore, int place, int totalPlaces);
    void AddRating(int points);
    /// At most two moves a day unless forced; `factor` scales the bots' gains.
    void MoveBotsByRatings(float factor, bool force);
    /// The day reset, the sort, and at a season's end promotion or relegation and a new table.
    void CalculateRating(bool force);
    /// 49 random bots and the player's row (`player`, or a new one) at place 26, sorted.
    std::vector<SnakePlayer> CreateRating(const SnakePlayer* player) const;
    void CreateBot(const SnakeLeagueData::SnakeLeagueBot& bot);
    /// Claims the season's reward of the current league; empty (logged) when granting fails.
    std::vector<PurchaseContainer> GetReward();
    void Save();

    /// The player's row, or null.
    SnakePlayer* PlayerRowOf();

private:
    int LeagueIndex() const;
    void SortPlayers();

    const SnakeLeagueData* _static = nullptr;
};

/// The mini-games' part of the profile.
class MiniGames {
public:
    MiniGames() = default;
    /// A missing record, or one without a league, gives the default league.
    explicit MiniGames(const Dto::Profile::MiniGames* data)
        : MiniGameSnake(data && data->MiniGameSnake ? Core::Profile::MiniGameSnake(*data->MiniGameSnake)
                                                    : Core::Profile::MiniGameSnake()) {}

    Core::Profile::MiniGameSnake MiniGameSnake;
    engine::CallbackList<> OnUpdateEvent;

    void Init() { MiniGameSnake.Init(); }
    void Save();
};

}  // namespace Core::Profile

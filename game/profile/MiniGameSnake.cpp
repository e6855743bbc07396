/*
 * Keeps the player's place in a snake league table otherwise filled with bots. Init has to run
 * after construction to make sure the table exists; finished games then raise the player's rating
 * and move the bots. Once the rating period is over, CalculateRating settles it by position: the
 * player moves up, moves down or stays, and meets a fresh set of bots at rating 0. Players is
 * sorted, erased from and replaced along the way.
 */
#include "game/profile/MiniGameSnake.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/core/time/TimeHelper.h"
#include "game/core/utils/Utils.h"
#include "game/profile/ProfileClock.h"
#include "game/profile/ProfilerController.h"
#include "game/profile/ShopController.h"
#include "game/profile/data/ProviderManager.h"

namespace Core::Profile {

namespace {
const SnakeLeagueData* Table() { return &Manager<ProviderManager>::Instance()->Data().SnakeLeagueData(); }
}  // namespace

MiniGameSnake::MiniGameSnake() : _static(Table()) { Default(); }

MiniGameSnake::MiniGameSnake(const Dto::Profile::MiniGameSnake& data)
    : LastTimeCalculate(data.LastTimeCalculate), LastTimeBotMakeMove(data.LastTimeBotMakeMove),
      NextResetTryTime(data.NextResetTryTime), TryCount(data.TryCount), BotMoveCount(data.BotMoveCount),
      League(data.League), LeaguePrev(data.LeaguePrev), Players(Dto::Profile::EntriesOf(data.Players)),
      Reward(data.Reward), AdsPlay(data.AdsPlay), _static(Table()) {}

void MiniGameSnake::Default() {
    LastTimeCalculate = NowUnixSeconds();
    Players.clear();
    AdsPlay = false;
    League = 0;
    LeaguePrev = 0;
    TryCount = MaxTryCount;
    NextResetTryTime = NowUnixSeconds() + TimeHelper::GetMidnightTimeLeft();
}

void MiniGameSnake::Init() {
    try {
        // CreateRating throws when the bot table is empty. The handler starts over from league 0
        // and tries once more; a second failure is logged and leaves Players empty.
        if (!PlayerRowOf()) Players = CreateRating(nullptr);
        TryCount = GetCount();
        CalculateRating(false);
    } catch (const std::exception&) {
        try {
            Default();
            TryCount = MaxTryCount;
            Players = CreateRating(nullptr);
        } catch (const std::exception& error) {
            engine::Log::Error(std::string("Minigame error ! ") + error.what());
        }
    }
}

int MiniGameSnake::LeagueIndex() const {
    const int count = static_cast<int>(_static->Leagues().size());
    if (count == 0) throw std::out_of_range("the snake league has no leagues");
    // Only the index is clamped: with 5 leagues a stored League of 7 reads league 4 and stays 7.
    // The empty case is thrown out first because clamp needs an upper bound no lower than 0.
    return std::clamp(League, 0, count - 1);
}

const SnakeLeagueData::SnakeLeague& MiniGameSnake::LeagueSettings() const {
    return _static->Leagues()[static_cast<size_t>(LeagueIndex())];
}

long long MiniGameSnake::TimeLeftForCalculate() const { return LastTimeCalculate + TimeToCalculate - NowUnixSeconds(); }
long long MiniGameSnake::TimeLeftForTry() const { return NextResetTryTime - NowUnixSeconds(); }

int MiniGameSnake::GetCount() {
    // The refill happens on reading, so TryCount is current only after this call; nothing is saved
    // here.
    if (NextResetTryTime < NowUnixSeconds()) ReSetTry();
    return TryCount;
}

void MiniGameSnake::ReSetTry() {
    NextResetTryTime = NowUnixSeconds() + TimeHelper::GetMidnightTimeLeft();
    TryCount = MaxTryCount;
}

void MiniGameSnake::SetAdsPlay() {
    AdsPlay = true;
    Save();
}

// Points into Players, so the result is good only until the vector is next sorted or changed.
MiniGameSnake::SnakePlayer* MiniGameSnake::PlayerRowOf() {
    auto found = std::find_if(Players.begin(), Players.end(), [](const SnakePlayer& row) { return !row.IsBot; });
    return found == Players.end() ? nullptr : &*found;
}

void MiniGameSnake::SortPlayers() {
    std::stable_sort(Players.begin(), Players.end(),
                     [](const SnakePlayer& a, const SnakePlayer& b) { return a.Rating > b.Rating; });
}

std::vector<MiniGameSnake::SnakePlayer> MiniGameSnake::CreateRating(const SnakePlayer* player) const {
    if (_static->Bots().empty()) throw std::out_of_range("the snake league has no bots");
    std::vector<SnakePlayer> table;
    table.reserve(TableSize);
    for (int i = 0; i < TableSize - 1; ++i)
        table.push_back({Utils::RandomElement(_static->Bots()).Id, engine::Random::Range(0, FlagCount), 0, 0, true});
    const SnakePlayer row = player ? *player : SnakePlayer{"Player", engine::Random::Range(0, FlagCount), 0, 0, false};
    table.insert(table.begin() + PlayerRow, row);
    // New rows and a settled player all have rating 0 and the sort is stable, so the player stays
    // at row PlayerRow.
    std::stable_sort(table.begin(), table.end(),
                     [](const SnakePlayer& a, const SnakePlayer& b) { return a.Rating > b.Rating; });
    return table;
}

void MiniGameSnake::CalculateRating(bool force) {
    // Once the bots have been idle longer than BotMoveWindow, the limit on their moves and AdsPlay
    // start afresh.
    if (LastTimeBotMakeMove + BotMoveWindow < NowUnixSeconds() || force) {
        BotMoveCount = 0;
        AdsPlay = false;
    }
    SortPlayers();
    if (TimeLeftForCalculate() > 0 && !force) return;

    LastTimeCalculate = NowUnixSeconds();
    Reward = true;
    SnakePlayer* player = PlayerRowOf();
    if (!player) {
        Players = CreateRating(nullptr);
        return;
    }
    player->Rating = 0;
    const auto place = static_cast<int>(player - Players.data());
    const int leagues = static_cast<int>(_static->Leagues().size());
    // Place is a 0-based row: 0 to 14 move up, 31 and beyond move down, and 15 to 30 stay. The
    // last league has no way up and league 0 no way down. At place 14 in league 2 of 5, LeaguePrev
    // becomes 2 and League 3.
    if (place <= 14 && League < leagues - 1) {
        LeaguePrev = League;
        ++League;
    }
    if (place >= 31 && League > 0) {
        LeaguePrev = League;
        --League;
    }
    const SnakePlayer kept = *player;
    Players = CreateRating(&kept);
}

void MiniGameSnake::MoveBotsByRatings(float factor, bool force) {
    if (BotMoveCount >= 2 && !force) return;
    ++BotMoveCount;
    LastTimeBotMakeMove = NowUnixSeconds();
    const float coefficient = LeagueSettings().BotIncreaseCoefficientByPlayerWins;
    // The index advances only past kept rows; an erase brings the next row to the same index.
    for (size_t i = 0; i < Players.size();) {
        SnakePlayer& row = Players[i];
        if (!row.IsBot) {
            ++i;
            continue;
        }
        const auto& bots = _static->Bots();
        auto bot = std::find_if(bots.begin(), bots.end(), [&](const auto& b) { return b.Id == row.Id; });
        if (bot == bots.end()) {
            Players.erase(Players.begin() + static_cast<long>(i));
            continue;
        }
        const int gain = bot->ChangeRatingMax > bot->ChangeRatingLow
                             ? engine::Random::Range(bot->ChangeRatingLow, bot->ChangeRatingMax)
                             : bot->ChangeRatingLow;
        // A bot that moves gains at least 1: coefficient 1.5, gain 10 and factor 0.5 give 7, while
        // 1, 3 and 0.1 give 0, raised to 1.
        row.Rating += std::max(1, static_cast<int>(coefficient * static_cast<float>(gain) * factor));
        ++i;
    }
    CalculateRating(false);
}

void MiniGameSnake::FinishGame(int totalScore, int place, int totalPlaces) {
    if (SnakePlayer* player = PlayerRowOf()) {
        player->PrevRating = static_cast<float>(player->Rating);
        const auto& rewards = _static->PlaceRewards();
        const int bonus =
            rewards.empty() ? 0
                            : rewards[static_cast<size_t>(std::clamp(place, 0, static_cast<int>(rewards.size()) - 1))];
        player->Rating += totalScore + bonus;
    }
    const int places = std::max(1, totalPlaces);
    const int p = std::clamp(place, 0, places - 1);
    // The better the player's place, the more the bots gain: of 4 places, place 0 gives factor 1
    // and place 3 gives 0.25.
    MoveBotsByRatings(1.0f - static_cast<float>(p) / static_cast<float>(places), false);
    Save();
}

void MiniGameSnake::AddRating(int points) {
    if (SnakePlayer* player = PlayerRowOf()) {
        player->PrevRating = static_cast<float>(player->Rating);
        // A loss stops at 0: rating 30 with points of -50 gives 0.
        player->Rating = std::max(0, player->Rating + points);
    }
    CalculateRating(false);
    Save();
}

void MiniGameSnake::CreateBot(const SnakeLeagueData::SnakeLeagueBot& bot) {
    auto found = std::find_if(Players.begin(), Players.end(),
                              [&](const SnakePlayer& row) { return row.IsBot && row.Id == bot.Id; });
    // The first row of this bot is replaced, so its rating restarts at 0; an absent bot adds a
    // row.
    if (found != Players.end()) Players.erase(found);
    Players.push_back({bot.Id, engine::Random::Range(0, FlagCount), 0, 0, true});
    Save();
}

std::vector<PurchaseContainer> MiniGameSnake::GetReward() {
    // Cleared before the grant, so it stays false if granting fails; the failure is logged and the
    // list comes back empty.
    Reward = false;
    try {
        ShopController* shop = ShopController::Find();
        if (!shop) throw std::logic_error("no shop controller to grant the league's reward");
        return shop->ReceivePurchaseList(LeagueSettings().Rewards);
    } catch (const std::exception& error) {
        engine::Log::Error(error.what());
        return {};
    }
}

void MiniGameSnake::Save() {
    // Listeners are told after the profile save has been requested.
    ProfilerController::SaveProfile();
    OnUpdateEvent.Invoke();
}

void MiniGames::Save() {
    ProfilerController::SaveProfile();
    OnUpdateEvent.Invoke();
}

}  // namespace Core::Profile

#include "game/profile/Player.h"

#include <exception>
#include <stdexcept>

#include "engine/core/Guid.h"
#include "engine/core/Log.h"
#include "game/core/time/TimeManager.h"
#include "game/profile/ProfilerController.h"

namespace Core::Profile {

namespace {
long long Now() {
    TimeManager* clock = Manager<TimeManager>::Instance();
    return clock ? clock->NowUnixSeconds() : 0;
}

Dto::Profile::MiniGames DefaultMiniGames() {
    Dto::Profile::MiniGames games;
    games.MiniGameSnake.emplace();
    return games;
}
}  // namespace

Player::Player() : Id(engine::Guid::NewGuid()), CreatedDate(Now()), MiniGames(DefaultMiniGames()) {}

Player::Player(const Dto::Profile::Player& data)
    : Id(data.Id.empty() ? engine::Guid::NewGuid() : data.Id),
      CreatedDate(Now()),
      Progress(data.Progress ? &*data.Progress : nullptr),
      Wallet(data.Wallet ? &*data.Wallet : nullptr),
      Hell(data.Hell.value_or(Dto::Profile::Hell{})),
      Heaven(data.Heaven.value_or(Dto::Profile::Heaven{})),
      Tutorial(data.Tutorial.value_or(Dto::Profile::Tutorial{})),
      FruitProgress(data.FruitsProgress.value_or(Dto::Profile::FruitsProgress{})),
      Shop(data.Shop.value_or(Dto::Profile::Shop{})),
      TimerCounter(data.TimerCounter.value_or(Dto::Profile::TimerCounter{})),
      RewardChest(data.RewardChest.value_or(Dto::Profile::RewardChest{})),
      MiniGames(data.MiniGames && data.MiniGames->MiniGameSnake ? *data.MiniGames : DefaultMiniGames()),
      NewYearEvent(data.NewYearEvent.value_or(Dto::Profile::NewYearEvent{})) {}

void Player::Init() {
    // The steps of the parts that keep their saved records only join as their classes do.
    const std::pair<int, void (*)(Player&)> steps[] = {
        {1, [](Player& player) { player.Progress.Init(); }},
        {2, [](Player& player) { player.Wallet.Init(); }},
    };
    for (const auto& [number, step] : steps) {
        try {
            step(*this);
        } catch (const std::exception& error) {
            engine::Log::Error(std::string(error.what()) + ":profile:" + std::to_string(number));
            throw std::runtime_error("");
        }
    }
}

void Player::Drop() { ProfilerController::SaveProfile(); }

}  // namespace Core::Profile

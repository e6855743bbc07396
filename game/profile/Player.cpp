/*
 * Builds the whole profile in two stages. Construction gives each part its saved record, or null
 * when there is none; Init then runs the parts' own start-up steps in a fixed order, once the
 * parts all exist. Drop passes the save on to the profile controller.
 */
#include "game/profile/Player.h"

#include <exception>
#include <stdexcept>

#include "engine/core/Guid.h"
#include "engine/core/Log.h"
#include "game/profile/ProfileClock.h"
#include "game/profile/ProfilerController.h"

namespace Core::Profile {

Player::Player() : Id(engine::Guid::NewGuid()), CreatedDate(NowUnixSeconds()) {}

// A null pointer leaves the fallback to the part's own constructor, as Progress does by starting
// from its default stages. The records are only pointed to, so `data` has to live until
// construction ends.
Player::Player(const Dto::Profile::Player& data)
    : Id(data.Id.empty() ? engine::Guid::NewGuid() : data.Id), CreatedDate(NowUnixSeconds()),
      Progress(data.Progress ? &*data.Progress : nullptr), Wallet(data.Wallet ? &*data.Wallet : nullptr),
      Hell(data.Hell ? &*data.Hell : nullptr), Heaven(data.Heaven ? &*data.Heaven : nullptr),
      Tutorial(data.Tutorial ? &*data.Tutorial : nullptr),
      FruitProgress(data.FruitsProgress ? &*data.FruitsProgress : nullptr), Shop(data.Shop ? &*data.Shop : nullptr),
      TimerCounter(data.TimerCounter ? &*data.TimerCounter : nullptr),
      RewardChest(data.RewardChest ? &*data.RewardChest : nullptr),
      MiniGames(data.MiniGames ? &*data.MiniGames : nullptr),
      NewYearEvent(data.NewYearEvent ? &*data.NewYearEvent : nullptr) {}

void Player::Init() {
    // The steps of the parts that keep their saved records only join as their classes do.
    const std::pair<int, void (*)(Player&)> steps[] = {
        {1, [](Player& player) { player.Progress.Init(); }},
        {2, [](Player& player) { player.Wallet.Init(); }},
        {3, [](Player& player) { player.Hell.Init(); }},
        {4, [](Player& player) { player.Heaven.Init(); }},
        {5, [](Player& player) { player.Tutorial.Initialize(); }},
        {6, [](Player& player) { player.Shop.Initialize(); }},
        {7, [](Player& player) { player.TimerCounter.Initialize(); }},
        {8, [](Player& player) { player.MiniGames.MiniGameSnake.Init(); }},
    };
    // The number only labels the log line: a throw from Hell's step leaves its message followed by
    // ":profile:3", and steps 4 to 8 do not run. The rethrown error has an empty text because the
    // cause is already logged.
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

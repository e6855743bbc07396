#include "game/profile/records/Player.h"

#include "game/profile/Player.h"

namespace Dto::Profile {

Player Player::Convert(const Core::Profile::Player& player) {
    Player saved;
    saved.Id = player.Id;
    saved.Progress = Progress::Convert(player.Progress);
    saved.FruitsProgress = player.FruitProgress;
    saved.Wallet = Wallet::Convert(player.Wallet);
    saved.Hell = player.Hell;
    saved.Heaven = player.Heaven;
    saved.Tutorial = player.Tutorial;
    saved.Shop = player.Shop;
    saved.TimerCounter = player.TimerCounter;
    saved.RewardChest = player.RewardChest;
    saved.MiniGames = player.MiniGames;
    saved.MiniGames->MiniGameSnake->Rating = 0;
    saved.NewYearEvent = player.NewYearEvent;
    return saved;
}

}  // namespace Dto::Profile

/*
 * Builds the whole saved profile from the live player by calling each section's own Convert.
 */
#include "game/profile/records/Player.h"

#include "game/profile/Player.h"

namespace Dto::Profile {

Player Player::Convert(const Core::Profile::Player& player) {
    Player saved;
    saved.Id = player.Id;
    // Before "::" only types and namespaces are looked up, so Progress names the record type here,
    // not the member it is assigned to.
    saved.Progress = Progress::Convert(player.Progress);
    // The live member is FruitProgress, the saved one FruitsProgress.
    saved.FruitsProgress = FruitsProgress::Convert(player.FruitProgress);
    saved.Wallet = Wallet::Convert(player.Wallet);
    saved.Hell = Hell::Convert(player.Hell);
    saved.Heaven = Heaven::Convert(player.Heaven);
    saved.Tutorial = Tutorial::Convert(player.Tutorial);
    saved.Shop = Shop::Convert(player.Shop);
    saved.TimerCounter = TimerCounter::Convert(player.TimerCounter);
    saved.RewardChest = RewardChest::Convert(player.RewardChest);
    saved.MiniGames = MiniGames::Convert(player.MiniGames);
    saved.NewYearEvent = NewYearEvent::Convert(player.NewYearEvent);
    return saved;
}

}  // namespace Dto::Profile

/*
 * Gathers the saved sections of a player into one root record. Convert goes from the live player
 * to this record and fills every section, so an empty optional comes from a default-made record or
 * from reading. Each section defines its own fields and conversion in its own header, and this one
 * only joins them.
 */
#pragma once

#include <optional>
#include <string>

#include "game/profile/records/FruitsProgress.h"
#include "game/profile/records/Heaven.h"
#include "game/profile/records/Hell.h"
#include "game/profile/records/MiniGames.h"
#include "game/profile/records/NewYearEvent.h"
#include "game/profile/records/Progress.h"
#include "game/profile/records/RewardChest.h"
#include "game/profile/records/Shop.h"
#include "game/profile/records/TimerCounter.h"
#include "game/profile/records/Tutorial.h"
#include "game/profile/records/Wallet.h"

namespace Core::Profile {
class Player;
}

namespace Dto::Profile {

/// The root of the profile document "profile.wc". Every member is written; a member that is
/// absent or null when read means what the live class makes of a missing record.
struct Player {
    // The only member that is not optional, so a missing id cannot be told from an empty one here.
    std::string Id;
    // Types are written in full throughout, since each member has the name of its type and would
    // hide it inside the struct.
    std::optional<Dto::Profile::Progress> Progress;
    std::optional<Dto::Profile::FruitsProgress> FruitsProgress;
    std::optional<Dto::Profile::Wallet> Wallet;
    std::optional<Dto::Profile::Hell> Hell;
    std::optional<Dto::Profile::Heaven> Heaven;
    std::optional<Dto::Profile::Tutorial> Tutorial;
    std::optional<Dto::Profile::Shop> Shop;
    std::optional<Dto::Profile::TimerCounter> TimerCounter;
    std::optional<Dto::Profile::RewardChest> RewardChest;
    std::optional<Dto::Profile::MiniGames> MiniGames;
    std::optional<Dto::Profile::NewYearEvent> NewYearEvent;

    static Player Convert(const Core::Profile::Player& player);

    // A new section needs a member, a line here and a line in Convert; without the line here it is
    // never visited.
    template <class V>
    void Fields(V& v) {
        v("Id", Id);
        v("Progress", Progress);
        v("FruitsProgress", FruitsProgress);
        v("Wallet", Wallet);
        v("Hell", Hell);
        v("Heaven", Heaven);
        v("Tutorial", Tutorial);
        v("Shop", Shop);
        v("TimerCounter", TimerCounter);
        v("RewardChest", RewardChest);
        v("MiniGames", MiniGames);
        v("NewYearEvent", NewYearEvent);
    }
};

}  // namespace Dto::Profile

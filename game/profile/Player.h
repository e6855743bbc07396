#pragma once

#include <string>

#include "game/profile/FruitsProgress.h"
#include "game/profile/Heaven.h"
#include "game/profile/Hell.h"
#include "game/profile/MiniGameSnake.h"
#include "game/profile/NewYearEvent.h"
#include "game/profile/Progress.h"
#include "game/profile/RewardChest.h"
#include "game/profile/Shop.h"
#include "game/profile/TimerCounter.h"
#include "game/profile/Tutorial.h"
#include "game/profile/Wallet.h"
#include "game/profile/records/Player.h"

namespace Core::Profile {

/// The player's whole saved state. The parts without a class of their own are kept as their
/// saved records, so whatever a document holds for them survives every save.
class Player {
public:
    /// A new profile: a fresh id, a fresh progress, 25 gems.
    Player();
    /// Rebuilt from its saved record; an empty id gets a fresh one.
    explicit Player(const Dto::Profile::Player& data);

    std::string Id;
    /// When this profile object was made in this run (Unix seconds); not saved.
    long long CreatedDate = 0;
    Core::Profile::Progress Progress;
    Core::Profile::Wallet Wallet;
    Core::Profile::Hell Hell;
    Core::Profile::Heaven Heaven;
    Core::Profile::Tutorial Tutorial;
    Core::Profile::FruitsProgress FruitProgress;
    Core::Profile::Shop Shop;
    Core::Profile::TimerCounter TimerCounter;
    Core::Profile::RewardChest RewardChest;
    Core::Profile::MiniGames MiniGames;
    Core::Profile::NewYearEvent NewYearEvent;

    /// The second stage of initialisation, once per run; a failing step is logged with
    /// ":profile:" and its number and stops the rest (std::runtime_error).
    void Init();
    /// Saves the whole profile.
    void Drop();
};

}  // namespace Core::Profile

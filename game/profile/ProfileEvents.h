#pragma once

// The records the profile publishes right after each change.

#include <memory>

#include "game/profile/WalletCurrencyType.h"

namespace Core::Profile {
class Stage;
class Worm;
class HeavenBuilding;
class HellBuilding;
class Butterfly;
}  // namespace Core::Profile
class ShopPack;

struct CurrencyChangeEvent {
    WalletCurrencyType Type = WalletCurrencyType::Gold;
    /// The balance before the operation.
    long long CurrencyWas = 0;
    /// The balance after it, never below 0.
    long long CurrencyBecome = 0;
    /// The amount as requested, positive for additions and removals alike.
    long long CurrencyChange = 0;

    CurrencyChangeEvent(WalletCurrencyType type, long long was, long long change, long long become)
        : Type(type), CurrencyWas(was), CurrencyBecome(become), CurrencyChange(change) {}
};

struct AddWormsEvent {
    std::shared_ptr<Core::Profile::Stage> Stage;
    std::shared_ptr<Core::Profile::Worm> Worm;
};

struct HeavenCreateBuildEvent {
    std::shared_ptr<Core::Profile::HeavenBuilding> building;
};

struct HeavenRemoveBuildEvent {
    std::shared_ptr<Core::Profile::HeavenBuilding> building;
};

/// A worm brought heaven a butterfly the player did not have.
struct HeavenNewButterflyEvent {
    std::shared_ptr<Core::Profile::Butterfly> Butterfly;
};

/// The new heaven level.
struct HeavenLevelUpEvent {
    int Level = 0;
};

struct HellCreateBuildEvent {
    std::shared_ptr<Core::Profile::HellBuilding> building;
};

struct HellRemoveBuildEvent {
    std::shared_ptr<Core::Profile::HellBuilding> building;
};

struct HellBuildCompleteEvent {
    std::shared_ptr<Core::Profile::HellBuilding> building;
};

struct HellBuildGetMoneyEvent {
    std::shared_ptr<Core::Profile::HellBuilding> building;
};

/// The new hell level.
struct HellLevelUpEvent {
    int Level = 0;
};

struct ShopBuyShopPackEvent {
    std::shared_ptr<ShopPack> Pack;
};

struct EventFruitChangeSkinEvent {};

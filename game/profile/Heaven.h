#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "game/profile/LevelTrack.h"
#include "game/profile/data/HeavenData.h"

namespace Dto::Profile {
struct Heaven;
struct HeavenBuilding;
struct Butterfly;
}  // namespace Dto::Profile

namespace Core::Profile {

/// An owned heaven building; at most one per build place is equipped.
class HeavenBuilding {
public:
    explicit HeavenBuilding(std::shared_ptr<Data::HeavenBuilding> data) : Static(std::move(data)) {}
    HeavenBuilding(const Dto::Profile::HeavenBuilding& saved, std::shared_ptr<Data::HeavenBuilding> data);

    std::shared_ptr<Data::HeavenBuilding> Static;
    bool Equip = false;
};

/// An owned butterfly with its own level (0-based) and experience toward the next one.
class Butterfly {
public:
    explicit Butterfly(std::shared_ptr<HeavenButterfly> data) : Static(std::move(data)) {}
    Butterfly(const Dto::Profile::Butterfly& saved, std::shared_ptr<HeavenButterfly> data);

    std::shared_ptr<HeavenButterfly> Static;
    /// False until the heaven scene has presented the new butterfly.
    bool Seen = false;
    /// Set on a level gained, cleared once the collection has shown it.
    bool LevelUpNotSeen = false;
    int Count = 0;
    int Level = 0;

    bool IsLastLevel() const;
    /// At the last level, the cost of the level itself.
    int GetNextLevelExp() const;
    /// 1 at the last level.
    float Percent() const;
    /// The amount's absolute value; raises levels. At the last level only clears Count.
    void AddExp(int amount);
    void LevelUp();
    void ChangeExp(int value);
    void ChangeLevel(int value);
    /// No lower bound.
    void SetLevel(int value);
    void SetSeen();
    /// Clears LevelUpNotSeen whatever the argument.
    void SetSeenLevel(bool value);
    void Save();
};

/// The heaven part of the profile: level and experience, open circles, owned buildings and
/// the butterfly collection. Every change saves the whole profile.
class Heaven : public LevelTrack {
public:
    /// What a worm sent to heaven became: the touched butterfly record (none when nothing was
    /// granted) and whether it is a new one.
    struct WormReward {
        std::shared_ptr<Core::Profile::Butterfly> Butterfly;
        bool IsNew = false;
    };

    /// Level 0, no experience, one circle, nothing owned.
    Heaven() = default;
    /// Rebuilt and bound to the active static data; a missing record gives a new heaven.
    explicit Heaven(const Dto::Profile::Heaven* saved);

    std::vector<std::shared_ptr<HeavenBuilding>> Buildings;
    std::vector<std::shared_ptr<Core::Profile::Butterfly>> Butterfly;

    /// Entry Circles - 1 of the open-circle levels; past their end, Circles - 1.
    int GetNextOpenCircleLevel() const override;

    /// A rarity drawn by weight; none for an empty drop table.
    std::optional<HeavenData::ButterflyDropContainer> GetDrop() const;
    /// One butterfly of the drawn rarity and one heaven experience point.
    WormReward AddWorm();
    /// An owned butterfly gains one experience point, whatever `count` is; a new one joins
    /// with `count` - 1 points (none for a count below 1). A new record is saved with it.
    void AddButterfly(const std::shared_ptr<HeavenButterfly>& butterfly, int count);
    /// One butterfly of the open circles (not Event); always grants one.
    std::shared_ptr<HeavenButterfly> AddButterflyRandom();
    /// As AddButterflyRandom, of that rarity; Event butterflies included.
    std::shared_ptr<HeavenButterfly> AddButterflyByType(ButterflyType type);
    std::shared_ptr<HeavenButterfly> GetRandomButterflyNoMaxLvlWithNull() const;
    std::vector<std::shared_ptr<HeavenButterfly>> GetNotHaveButterfly(ButterflyType type) const;
    bool HasButterfly(const HeavenButterfly* butterfly) const;
    /// Without regard to case.
    std::shared_ptr<Core::Profile::Butterfly> GetButterfly(std::string_view id) const;

    /// The wallet holds its gold price (logged when not).
    bool CanBuilding(const Data::HeavenBuilding& building) const;
    /// Pays (unless `pay` is false), adds and equips it in place of its place's building.
    bool BuyBuilding(const std::shared_ptr<Data::HeavenBuilding>& building, bool pay);
    bool EquipBuilding(std::string_view id);
    bool UnEquipBuilding(int place);
    bool HasBuilding(const Data::HeavenBuilding* building) const;
    std::shared_ptr<HeavenBuilding> GetBuilding(std::string_view id) const;
    std::shared_ptr<HeavenBuilding> GetBuildingByLevel(int level) const;
    std::vector<std::shared_ptr<Data::HeavenBuilding>> GetAvailableBuildBuilding(int place) const;
    /// Heaven buildings yield nothing.
    bool HarvestBuilding(const HeavenBuilding&) const { return false; }

protected:
    int CostOf(int level) const override;
    bool IsLast(int level) const override;
    int MaxCircles() const override;
    /// The level-up event and window.
    void OnLevelGained() override;
    /// The circle window inside the heaven scene, else a pending pop-up.
    void OnCircleOpened() override;

private:
    std::shared_ptr<HeavenButterfly> Grant(std::vector<std::shared_ptr<HeavenButterfly>> candidates);
};

}  // namespace Core::Profile

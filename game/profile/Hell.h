#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "game/profile/LevelTrack.h"
#include "game/profile/data/HellData.h"

namespace Dto::Profile {
struct Hell;
struct HellBuilding;
}  // namespace Dto::Profile

namespace Core::Profile {

/// An owned hell building. Its two timers are worked out from stored Unix seconds when read:
/// the construction (opened by the player with Build) and, once built, the gold period.
class HellBuilding : public std::enable_shared_from_this<HellBuilding> {
public:
    /// Newly bought now: under construction for its build time, or built at once.
    explicit HellBuilding(std::shared_ptr<Data::HellBuilding> data);
    /// A BuildEndTime of 0 makes it built.
    HellBuilding(const Dto::Profile::HellBuilding& saved, std::shared_ptr<Data::HellBuilding> data);

    std::shared_ptr<Data::HellBuilding> Static;
    /// When the current gold period began.
    long long LastCheckTime = 0;
    bool IsBuild = false;
    /// When the construction ends; 0 for a building without one.
    long long BuildEndTime = 0;

    /// Seconds until the gold is ready (below 0 once it is); the largest long while unbuilt.
    long long TimeLeft() const;
    /// Negative once the construction is over.
    long long BuildTimeLeft() const;
    bool IsReadyToGetMoney() const;
    /// Until the gold is ready, for a reminder; an unbuilt building gives 9999 seconds.
    std::chrono::seconds SpanTimeLeft() const;
    void ResetTimer();
    /// Gold ready at once.
    void CompleteTimer();
    void SpeedUp(int seconds);
    /// Ends a construction of up to 99999 seconds.
    void SpeedUpBuilding();
    /// Opens the finished building; its first gold period starts now.
    bool Build();
    int GetLevel() const;
    /// Does not save.
    void SetLastTimeCheck(long long time) { LastCheckTime = time; }
    void Save();
};

/// The hell part of the profile: level and experience, open circles (one more every five
/// levels) and the owned buildings, at most one per kind. Every change saves the profile.
class Hell : public LevelTrack {
public:
    static constexpr int OpenCircleLevel = 5;

    Hell() = default;
    /// Rebuilt and bound to the active static data; a missing record gives a new hell.
    explicit Hell(const Dto::Profile::Hell* saved);

    std::vector<std::shared_ptr<HellBuilding>> Buildings;

    /// One more circle every OpenCircleLevel levels.
    int GetNextOpenCircleLevel() const override { return Circles * OpenCircleLevel; }

    bool CanBuilding(const Data::HellBuilding& building) const;
    /// Pays and replaces the owned building of the same kind.
    bool BuyBuilding(const std::shared_ptr<Data::HellBuilding>& building);
    /// Buys the record's next level; false at the top.
    bool LevelUpBuilding(const Data::HellBuilding& building);
    bool RemoveBuilding(int buildingType);
    /// Collects one gold gain when it is ready; the next is due one period from now.
    bool HarvestBuilding(const std::shared_ptr<HellBuilding>& building);
    bool HarvestBuilding(const Data::HellBuilding& building);
    bool GotHarvest() const;
    /// What the hell shop offers: per kind, the owned building's next level or the first one.
    std::vector<std::shared_ptr<Data::HellBuilding>> GetAvailableBuildBuilding() const;
    /// The building's position in its kind's chain; -1 when it is not there.
    int GetBuildingLevel(const HellBuilding& building) const;
    std::shared_ptr<HellBuilding> GetBuildingByType(int buildingType) const;
    std::shared_ptr<HellBuilding> GetBuildingById(std::string_view id) const;
    bool HasBuildingType(int buildingType) const { return GetBuildingByType(buildingType) != nullptr; }
    bool HasBuilding(const Data::HellBuilding* building) const;

protected:
    int CostOf(int level) const override;
    bool IsLast(int level) const override;
    int MaxCircles() const override;
    void OnLevelGained() override;
    void OnCircleOpened() override;

private:
    void Collect(HellBuilding& building);
};

}  // namespace Core::Profile

/*
 * Runs the player's hell: buying and upgrading buildings for gold, waiting out their construction
 * and collecting what they yield. No timer ticks here; a building stores Unix seconds and compares
 * them with the clock when asked. One with a build time waits for Build, which starts its first
 * gold period, and HarvestBuilding pays out and restarts the period. Hell keeps one building per
 * kind, each tied to a non-null static record, and the lookups rely on that. LevelTrack reports
 * new levels and circles through the overridden hooks.
 */
#include "game/profile/Hell.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "game/core/Provided.h"
#include "game/core/events/EventManager.h"
#include "game/core/scenes/ISceneManager.h"
#include "game/core/storage/PrefsHelper.h"
#include "game/profile/ProfileClock.h"
#include "game/profile/ProfileEvents.h"
#include "game/profile/ProfileWindows.h"
#include "game/profile/ProfilerController.h"
#include "game/profile/data/ProviderManager.h"
#include "game/profile/records/Hell.h"

namespace Core::Profile {

namespace {
HellData& HellTables() { return Manager<ProviderManager>::Instance()->Data().HellData(); }

template <class Event>
void Publish(const Event& event) {
    if (EventManager* bus = Manager<EventManager>::Instance()) bus->Publish(event);
}

// Being above 0, it makes the harvest checks turn an unbuilt building away without a test of
// IsBuild.
constexpr long long NotBuilt = LLONG_MAX;
}  // namespace

HellBuilding::HellBuilding(std::shared_ptr<Data::HellBuilding> data) : Static(std::move(data)) {
    const long long now = NowUnixSeconds();
    LastCheckTime = now;
    // Reads Static because data has been moved from. A build time of 600 bought at 1000 gives
    // BuildEndTime 1600; a missing record counts as build time 0, so the building is built at
    // once.
    const long long buildTime = Static ? Static->BuildTime() : 0;
    IsBuild = buildTime == 0;
    BuildEndTime = buildTime == 0 ? 0 : now + buildTime;
}

HellBuilding::HellBuilding(const Dto::Profile::HellBuilding& saved, std::shared_ptr<Data::HellBuilding> data)
    : Static(std::move(data)), LastCheckTime(saved.LastCheckTime), IsBuild(saved.IsBuild || saved.BuildEndTime == 0),
      BuildEndTime(saved.BuildEndTime) {}

long long HellBuilding::TimeLeft() const {
    if (!IsBuild) return NotBuilt;
    return LastCheckTime + (Static ? Static->GoldPeriod() : 0) - NowUnixSeconds();
}

long long HellBuilding::BuildTimeLeft() const { return BuildEndTime - NowUnixSeconds(); }

bool HellBuilding::IsReadyToGetMoney() const { return IsBuild && Static && TimeLeft() <= 0; }

std::chrono::seconds HellBuilding::SpanTimeLeft() const {
    // The duration runs from the device's clock to a moment of the game clock.
    const long long device = engine::Clock::Current().UtcNowSeconds();
    const long long left = TimeLeft();
    // The unbuilt case is split off first because adding the largest long to the clock would
    // overflow. With the game clock at 5000, the device at 4990 and 60 seconds left, the result is
    // 70.
    const long long due = left == NotBuilt ? NowUnixSeconds() + 9999 : NowUnixSeconds() + left;
    return std::chrono::seconds(due - device);
}

void HellBuilding::ResetTimer() {
    LastCheckTime = NowUnixSeconds();
    Save();
}

void HellBuilding::CompleteTimer() {
    // For a built building TimeLeft is then the period minus the current time, far below 0 for an
    // ordinary period.
    LastCheckTime = 0;
    Save();
}

void HellBuilding::SpeedUp(int seconds) {
    LastCheckTime -= seconds;
    Save();
}

void HellBuilding::SpeedUpBuilding() {
    // IsBuild does not change, so Build is still needed to open the building.
    BuildEndTime -= 99999;
    Save();
}

bool HellBuilding::Build() {
    IsBuild = true;
    Save();
    // weak_from_this gives the event a null building, not an exception, when no shared_ptr owns
    // this one.
    Publish(HellBuildCompleteEvent{weak_from_this().lock()});
    ResetTimer();
    return true;
}

int HellBuilding::GetLevel() const {
    Player* player = ProfilerController::Current();
    return player ? player->Hell.GetBuildingLevel(*this) : -1;
}

void HellBuilding::Save() { ProfilerController::SaveProfile(); }

Hell::Hell(const Dto::Profile::Hell* saved) {
    if (!saved) return;
    const HellData& data = HellTables();
    // Restore calls the virtual MaxCircles; inside this constructor the call already reaches
    // Hell's own version.
    Restore(saved->Level, saved->CurrentExp, saved->Circles, data.MaxLevel());
    for (const Dto::Profile::HellBuilding& entry : Dto::Profile::EntriesOf(saved->Buildings)) {
        auto building = data.GetBuilding(&entry);
        // A building whose record is not in the tables is left out, so later code can dereference
        // Static.
        if (!building) {
            engine::Log::Error("Builds not exist " + entry.Id + ":");
            continue;
        }
        // Checked against those restored so far, so the first of two buildings of one kind wins.
        if (HasBuildingType(building->BuildingType())) {
            engine::Log::Error("Same building!");
            continue;
        }
        Buildings.push_back(std::make_shared<HellBuilding>(entry, building));
    }
}

int Hell::CostOf(int level) const { return HellTables().GetExpLevel(level); }

bool Hell::IsLast(int level) const { return HellTables().IsLastLevel(level); }

int Hell::MaxCircles() const { return HellTables().MaxCircles(); }

void Hell::OnLevelGained() {
    Publish(HellLevelUpEvent{Level});
    ProfileWindows::Show(ProfileWindow::HellLevelUp);
}

void Hell::OnCircleOpened() {
    ISceneManager* scenes = Provided<ISceneManager>::Instance();
    if (scenes && scenes->CurrentSceneName() == "Hell") ProfileWindows::Show(ProfileWindow::HellCircleLevelUp);
    else PrefsHelper::Save(PrefsType::HellNewCircle, true);
}

bool Hell::CanBuilding(const Data::HellBuilding& building) const {
    const int price = HellTables().GetBuildPrice(&building);
    if (ProfilerController::Current()->Wallet.Has(WalletCurrencyType::Gold, price)) return true;
    engine::Log::Info("BuyBuilding Need gold " + std::to_string(price) + ":" + building.Id());
    return false;
}

bool Hell::BuyBuilding(const std::shared_ptr<Data::HellBuilding>& building) {
    if (!building || !CanBuilding(*building)) return false;
    ProfilerController::Current()->Wallet.Remove(WalletCurrencyType::Gold, HellTables().GetBuildPrice(building.get()));
    const auto replaced = GetBuildingByType(building->BuildingType());
    if (replaced) RemoveBuilding(building->BuildingType());
    // The kept period counts for an upgrade without build time; with one, TimeLeft stays at
    // NotBuilt until Build restarts the period.
    auto bought = std::make_shared<HellBuilding>(building);
    // An upgrade keeps the gold period running.
    if (replaced) bought->LastCheckTime = replaced->LastCheckTime;
    Buildings.push_back(bought);
    Save();
    Publish(HellCreateBuildEvent{bought});
    return true;
}

bool Hell::LevelUpBuilding(const Data::HellBuilding& building) {
    return building.NextLevel() && BuyBuilding(building.NextLevel());
}

bool Hell::RemoveBuilding(int buildingType) {
    const auto found = std::find_if(Buildings.begin(), Buildings.end(),
                                    [&](const auto& owned) { return owned->Static->BuildingType() == buildingType; });
    // Having nothing to remove counts as success.
    if (found == Buildings.end()) return true;
    // Copied before the erase, which invalidates the iterator, so the event can still carry the
    // building.
    const std::shared_ptr<HellBuilding> removed = *found;
    Buildings.erase(found);
    Publish(HellRemoveBuildEvent{removed});
    Save();
    return true;
}

// Pays one gain however late the collection is: with a period of 3600, coming back after 10000
// seconds yields one GoldGain and the wait starts over. ResetTimer saves, so it follows the wallet
// change.
void Hell::Collect(HellBuilding& building) {
    ProfilerController::Current()->Wallet.Add(WalletCurrencyType::Gold, building.Static->GoldGain());
    building.ResetTimer();
}

bool Hell::HarvestBuilding(const std::shared_ptr<HellBuilding>& building) {
    if (!building || !building->Static || building->TimeLeft() > 0) return false;
    Collect(*building);
    Publish(HellBuildGetMoneyEvent{building});
    return true;
}

// Matches by the record's address, not its id, and unlike the other overload publishes no event.
bool Hell::HarvestBuilding(const Data::HellBuilding& building) {
    for (const auto& owned : Buildings) {
        if (owned->Static.get() != &building) continue;
        if (owned->TimeLeft() > 0) return false;
        Collect(*owned);
        return true;
    }
    return false;
}

bool Hell::GotHarvest() const {
    return std::any_of(Buildings.begin(), Buildings.end(),
                       [](const auto& owned) { return owned->IsReadyToGetMoney(); });
}

std::vector<std::shared_ptr<Data::HellBuilding>> Hell::GetAvailableBuildBuilding() const {
    const HellData& data = HellTables();
    std::vector<int> kinds;
    for (const auto& first : data.GetFirstLevelBuildings())
        if (std::find(kinds.begin(), kinds.end(), first->BuildingType()) == kinds.end())
            kinds.push_back(first->BuildingType());
    std::vector<std::shared_ptr<Data::HellBuilding>> offer;
    for (int kind : kinds) {
        const auto owned = GetBuildingByType(kind);
        // NextLevel is null at the top of a chain, and that kind then drops out of the offer. With
        // three kinds, one of them at the top, two are offered.
        auto next = owned ? owned->Static->NextLevel() : data.GetFirstBuildingByType(kind);
        if (next) offer.push_back(std::move(next));
    }
    return offer;
}

int Hell::GetBuildingLevel(const HellBuilding& building) const {
    if (!building.Static) return -1;
    // A copy is sorted, leaving the tables as they are. In a chain with levels 1, 2 and 3, the
    // record of level 3 gives 2.
    auto chain = HellTables().GetBuildingsByType(building.Static->BuildingType());
    std::stable_sort(chain.begin(), chain.end(), [](const auto& a, const auto& b) { return a->Level() < b->Level(); });
    const auto found = std::find(chain.begin(), chain.end(), building.Static);
    return found == chain.end() ? -1 : static_cast<int>(found - chain.begin());
}

std::shared_ptr<HellBuilding> Hell::GetBuildingByType(int buildingType) const {
    for (const auto& owned : Buildings)
        if (owned->Static->BuildingType() == buildingType) return owned;
    return nullptr;
}

std::shared_ptr<HellBuilding> Hell::GetBuildingById(std::string_view id) const {
    for (const auto& owned : Buildings)
        if (owned->Static->Id() == id) return owned;
    return nullptr;
}

bool Hell::HasBuilding(const Data::HellBuilding* building) const {
    return std::any_of(Buildings.begin(), Buildings.end(),
                       [&](const auto& owned) { return owned->Static.get() == building; });
}

}  // namespace Core::Profile

/*
 * Runs the heaven part of the profile: random butterfly grants, butterfly levels, and buildings
 * bought and equipped per place. Static tables supply costs, circles and candidates, while the
 * records here hold what the player owns and point back to those tables. Worms and random grants
 * first collect candidates, pick one, and pass it to AddButterfly, which either feeds the existing
 * record or creates one. Experience and circles of heaven itself are handled by LevelTrack, which
 * reaches this code through the overridden hooks.
 */
#include "game/profile/Heaven.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/core/Provided.h"
#include "game/core/events/EventManager.h"
#include "game/core/scenes/ISceneManager.h"
#include "game/core/storage/PrefsHelper.h"
#include "game/core/utils/Utils.h"
#include "game/profile/ProfileEvents.h"
#include "game/profile/ProfileWindows.h"
#include "game/profile/ProfilerController.h"
#include "game/profile/data/ProviderManager.h"
#include "game/profile/records/Heaven.h"

namespace Core::Profile {

namespace {
HeavenData& HeavenTables() { return Manager<ProviderManager>::Instance()->Data().HeavenData(); }

template <class Event>
void Publish(const Event& event) {
    // Without an event manager the event is dropped.
    if (EventManager* bus = Manager<EventManager>::Instance()) bus->Publish(event);
}

}  // namespace

HeavenBuilding::HeavenBuilding(const Dto::Profile::HeavenBuilding& saved, std::shared_ptr<Data::HeavenBuilding> data)
    : Static(std::move(data)), Equip(saved.Equip) {}

Butterfly::Butterfly(const Dto::Profile::Butterfly& saved, std::shared_ptr<HeavenButterfly> data)
    : Static(std::move(data)), Seen(saved.Seen), LevelUpNotSeen(saved.LevelUpNotSeen), Count(saved.Count),
      Level(saved.Level) {}

bool Butterfly::IsLastLevel() const { return HeavenTables().IsButterflyLastLevel(Level); }

int Butterfly::GetNextLevelExp() const {
    // The last level has no next cost to look up, so its own is used, and callers need the
    // IsLastLevel test to know that no level follows.
    return HeavenTables().GetButterflyExpLevel(IsLastLevel() ? Level : Level + 1);
}

float Butterfly::Percent() const {
    if (IsLastLevel()) return 1;
    // With 3 points collected and a next level costing 10, this gives 0.3.
    return static_cast<float>(Count) / static_cast<float>(HeavenTables().GetButterflyExpLevel(Level + 1));
}

void Butterfly::AddExp(int amount) {
    if (IsLastLevel()) {
        Count = 0;
        return;
    }
    // The sign is ignored: AddExp(-3) gives 3 points. One grant can pass several levels: with 12
    // points and costs of 5 and then 7, the first level leaves 7 and the second leaves 0. The
    // last-level test in the loop stops it where no level follows.
    Count = LevelTrack::AddClamped(Count, std::llabs(amount));
    Save();
    while (Count >= GetNextLevelExp() && !IsLastLevel()) LevelUp();
}

void Butterfly::LevelUp() {
    // The cost must be taken off before Level rises, because GetNextLevelExp depends on Level and
    // would then give the cost of the level after.
    Count = LevelTrack::AddClamped(Count, -static_cast<long long>(GetNextLevelExp()));
    Save();
    ++Level;
    Save();
    LevelUpNotSeen = true;
}

void Butterfly::ChangeExp(int value) {
    // Sets the points directly without raising levels, even when they reach the next cost.
    Count = std::max(value, 0);
    Save();
}

void Butterfly::ChangeLevel(int value) {
    Level = std::max(value, 0);
    Save();
}

void Butterfly::SetLevel(int value) {
    Level = value;
    Save();
}

void Butterfly::SetSeen() {
    Seen = true;
    Save();
}

void Butterfly::SetSeenLevel(bool) {
    LevelUpNotSeen = false;
    Save();
}

void Butterfly::Save() { ProfilerController::SaveProfile(); }

Heaven::Heaven(const Dto::Profile::Heaven* saved) {
    if (!saved) return;
    const HeavenData& data = HeavenTables();
    Restore(saved->Level, saved->CurrentExp, saved->Circles, data.MaxLevel());
    for (const Dto::Profile::HeavenBuilding& entry : Dto::Profile::EntriesOf(saved->Buildings)) {
        auto building = data.GetBuilding(&entry);
        if (!building) {
            engine::Log::Error("Builds not exist " + entry.Id);
            continue;
        }
        auto record = std::make_shared<HeavenBuilding>(entry, building);
        // The first equipped building saved for a place keeps it. Later ones for the same place
        // stay owned but are switched off, which restores the rule of one equipped building per
        // place.
        const bool placeTaken = std::any_of(Buildings.begin(), Buildings.end(), [&](const auto& owned) {
            return owned->Equip && owned->Static->Place() == building->Place();
        });
        if (record->Equip && placeTaken) {
            record->Equip = false;
            engine::Log::Error("Some building already selected, can be only one");
        }
        Buildings.push_back(std::move(record));
    }
    // Saved butterflies without static data are left out without a log entry.
    for (const Dto::Profile::Butterfly& entry : Dto::Profile::EntriesOf(saved->Butterfly))
        if (auto butterfly = data.GetButterfly(entry.Id))
            Butterfly.push_back(std::make_shared<Core::Profile::Butterfly>(entry, butterfly));
}

int Heaven::CostOf(int level) const { return HeavenTables().GetExpLevel(level); }

bool Heaven::IsLast(int level) const { return HeavenTables().IsLastLevel(level); }

int Heaven::MaxCircles() const { return HeavenTables().MaxCircles(); }

void Heaven::OnLevelGained() {
    Publish(HeavenLevelUpEvent{Level});
    ProfileWindows::Show(ProfileWindow::HeavenLevelUp);
}

int Heaven::GetNextOpenCircleLevel() const {
    const std::vector<int>& levels = HeavenTables().OpenCirclesLevel();
    // With one circle open this reads entry 0. With three circles and two listed levels, index 2
    // is past the end and is itself returned; zero circles give -1.
    const int index = Circles - 1;
    return index >= static_cast<int>(levels.size()) || index < 0 ? index : levels[static_cast<size_t>(index)];
}

void Heaven::OnCircleOpened() {
    ISceneManager* scenes = Provided<ISceneManager>::Instance();
    if (scenes && scenes->CurrentSceneName() == "Heaven") ProfileWindows::Show(ProfileWindow::HeavenCircleLevelUp);
    else PrefsHelper::Save(PrefsType::HeavenNewCircle, true);
}

std::optional<HeavenData::ButterflyDropContainer> Heaven::GetDrop() const {
    std::vector<HeavenData::ButterflyDropContainer> ordered = HeavenTables().ButterflyDropPercent();
    if (ordered.empty()) return std::nullopt;
    // Weights need not add up to 100, since each is divided by the sum. Weights 1, 1 and 2 give
    // shares of 0.25, 0.25 and 0.5; a draw of 0.3 passes the first total, 0.25, and takes the
    // second drop at 0.5.
    float sum = 0;
    for (const auto& drop : ordered) sum += drop.Percent;
    // Stable sorting keeps drops of equal weight in table order.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto& a, const auto& b) { return a.Percent < b.Percent; });
    const float drawn = engine::Random::Value();
    // With a sum of 0 every share is NaN, so no share is ever above the draw: the last wins.
    float total = 0;
    for (const auto& drop : ordered) {
        total += drop.Percent / sum;
        if (!(drawn < total)) continue;
        // A draw exactly equal to one of the shares is settled by an even pick among all drops.
        // With shares of 0.25, 0.25 and 0.5, a draw of 0.25 ends here.
        for (const auto& other : ordered)
            if (other.Percent / sum == drawn) return Utils::RandomElement(ordered);
        return drop;
    }
    // Also reached when rounding leaves the final total no higher than the draw.
    return ordered.back();
}

Heaven::WormReward Heaven::AddWorm() {
    const auto drop = GetDrop();
    // Without a drop, or without a candidate below, the worm gives nothing, and heaven gains no
    // experience either.
    if (!drop) return {};
    std::vector<std::shared_ptr<HeavenButterfly>> candidates;
    // Candidates have the drawn type, are not Event butterflies and belong to a circle that is
    // already open.
    for (const auto& butterfly : HeavenTables().Butterfly())
        if (butterfly && butterfly->Type() == drop->Type && butterfly->Category() != ButterflyCategory::Event &&
            butterfly->Circle() <= Circles)
            candidates.push_back(butterfly);
    if (candidates.empty()) return {};
    const std::shared_ptr<HeavenButterfly> picked = Utils::RandomElement(candidates);
    // This must be read before AddButterfly, which creates the record and would make the answer
    // false for a new butterfly.
    const bool isNew = !HasButterfly(picked.get());
    AddButterfly(picked, 1);
    // This is heaven's own experience, separate from the point the butterfly may have gained.
    AddExp(1);
    const std::shared_ptr<Core::Profile::Butterfly> owned = GetButterfly(picked->Id());
    if (isNew) Publish(HeavenNewButterflyEvent{owned});
    return {owned, isNew};
}

void Heaven::AddButterfly(const std::shared_ptr<HeavenButterfly>& butterfly, int count) {
    if (!butterfly) return;
    // Both the id and the static object must match; the id alone is not enough to count as owned
    // here.
    if (const auto owned = GetButterfly(butterfly->Id()); owned && owned->Static == butterfly) {
        owned->AddExp(1);
        return;
    }
    // The mark is written for a new Funny butterfly only if it does not exist yet, so a value
    // stored earlier is not reset to false.
    if (butterfly->Category() == ButterflyCategory::Funny &&
        !PrefsHelper::IsExist(PrefsType::ButterflyFunnyFirstShowed))
        PrefsHelper::Save(PrefsType::ButterflyFunnyFirstShowed, false);
    std::shared_ptr<Core::Profile::Butterfly> record;
    // The first pass creates the record and later passes add a point each: a count of 3 gives a
    // new butterfly with two points added. A count of 0 creates nothing and so skips the save.
    for (int i = 0; i < count; ++i) {
        if (record) record->AddExp(1);
        else Butterfly.push_back(record = std::make_shared<Core::Profile::Butterfly>(butterfly));
    }
    // The new record is written with its grant, not left for an unrelated later save.
    if (record) Save();
}

// Picks from the candidates if there are some, then from butterflies below their last level, then
// takes the first in the table. The first fallback ignores circles and type, so a grant may fall
// outside what the caller asked for. An empty table yields null, which AddButterfly ignores.
std::shared_ptr<HeavenButterfly> Heaven::Grant(std::vector<std::shared_ptr<HeavenButterfly>> candidates) {
    std::shared_ptr<HeavenButterfly> chosen;
    if (!candidates.empty()) {
        chosen = Utils::RandomElement(candidates);
    } else {
        engine::Log::Info("Get random no max level");
        chosen = GetRandomButterflyNoMaxLvlWithNull();
        if (!chosen) {
            engine::Log::Info("Can't get random, get first");
            if (!HeavenTables().Butterfly().empty()) chosen = HeavenTables().Butterfly().front();
        }
    }
    AddButterfly(chosen, 1);
    return chosen;
}

std::shared_ptr<HeavenButterfly> Heaven::AddButterflyRandom() {
    std::vector<std::shared_ptr<HeavenButterfly>> candidates;
    // Butterflies already at their last level stay in the draw; for them the grant only clears the
    // points.
    for (const auto& butterfly : HeavenTables().Butterfly())
        if (butterfly && butterfly->Circle() <= Circles && butterfly->Category() != ButterflyCategory::Event)
            candidates.push_back(butterfly);
    return Grant(std::move(candidates));
}

std::shared_ptr<HeavenButterfly> Heaven::AddButterflyByType(ButterflyType type) {
    std::vector<std::shared_ptr<HeavenButterfly>> candidates;
    for (const auto& butterfly : HeavenTables().Butterfly())
        if (butterfly && butterfly->Type() == type && butterfly->Circle() <= Circles) candidates.push_back(butterfly);
    return Grant(std::move(candidates));
}

std::shared_ptr<HeavenButterfly> Heaven::GetRandomButterflyNoMaxLvlWithNull() const {
    std::vector<std::shared_ptr<HeavenButterfly>> candidates;
    for (const auto& butterfly : HeavenTables().Butterfly()) {
        if (!butterfly || butterfly->Category() == ButterflyCategory::Event) continue;
        const auto owned = GetButterfly(butterfly->Id());
        // A butterfly not owned yet counts as below its last level. Circles are not checked, so
        // closed ones can be returned.
        if (!owned || !owned->IsLastLevel()) candidates.push_back(butterfly);
    }
    return candidates.empty() ? nullptr : Utils::RandomElement(candidates);
}

std::vector<std::shared_ptr<HeavenButterfly>> Heaven::GetNotHaveButterfly(ButterflyType type) const {
    std::vector<std::shared_ptr<HeavenButterfly>> missing;
    // Covers closed circles and Event butterflies as well, since only type and ownership are
    // tested.
    for (const auto& butterfly : HeavenTables().Butterfly())
        if (butterfly && butterfly->Type() == type && !HasButterfly(butterfly.get())) missing.push_back(butterfly);
    return missing;
}

bool Heaven::HasButterfly(const HeavenButterfly* butterfly) const {
    // Compares the static objects by address, not by id as GetButterfly does.
    return std::any_of(Butterfly.begin(), Butterfly.end(),
                       [&](const auto& owned) { return owned->Static.get() == butterfly; });
}

std::shared_ptr<Core::Profile::Butterfly> Heaven::GetButterfly(std::string_view id) const {
    for (const auto& owned : Butterfly)
        if (HeavenData::SameButterflyId(owned->Static->Id(), id)) return owned;
    return nullptr;
}

// Only checks the price; the gold is taken in BuyBuilding.
bool Heaven::CanBuilding(const Data::HeavenBuilding& building) const {
    const int price = HeavenTables().GetBuildPrice(&building);
    if (ProfilerController::Current()->Wallet.Has(WalletCurrencyType::Gold, price)) return true;
    engine::Log::Info("BuyBuilding Need gold " + std::to_string(price) + ":" + building.Id());
    return false;
}

bool Heaven::BuyBuilding(const std::shared_ptr<Data::HeavenBuilding>& building, bool pay) {
    if (!building) return false;
    // With pay false, both the price check and the payment are skipped. The check comes before
    // anything changes, so a refused purchase leaves wallet and buildings as they were.
    if (pay) {
        if (!CanBuilding(*building)) return false;
        ProfilerController::Current()->Wallet.Remove(WalletCurrencyType::Gold,
                                                     HeavenTables().GetBuildPrice(building.get()));
    }
    // The old building leaves its place, with its remove event, before the new record is added.
    // That record starts unequipped, and EquipBuilding then finds it by id and publishes the
    // create event.
    UnEquipBuilding(building->Place());
    Buildings.push_back(std::make_shared<HeavenBuilding>(building));
    EquipBuilding(building->Id());
    Save();
    return true;
}

bool Heaven::EquipBuilding(std::string_view id) {
    const auto building = GetBuilding(id);
    // An unknown id or an already equipped building changes nothing and still returns true, so the
    // result does not show whether a building was switched on.
    if (!building || building->Equip) return true;
    // The place is cleared before the flag is set; the other way round, UnEquipBuilding could find
    // this very building and switch it off again.
    UnEquipBuilding(building->Static->Place());
    building->Equip = true;
    Publish(HeavenCreateBuildEvent{building});
    Save();
    return true;
}

bool Heaven::UnEquipBuilding(int place) {
    for (const auto& building : Buildings) {
        if (!building->Equip || building->Static->Place() != place) continue;
        building->Equip = false;
        Publish(HeavenRemoveBuildEvent{building});
        Save();
        // One match is enough, since at most one building per place is equipped. An empty place
        // publishes and saves nothing.
        break;
    }
    return true;
}

bool Heaven::HasBuilding(const Data::HeavenBuilding* building) const {
    return std::any_of(Buildings.begin(), Buildings.end(),
                       [&](const auto& owned) { return owned->Static.get() == building; });
}

std::shared_ptr<HeavenBuilding> Heaven::GetBuilding(std::string_view id) const {
    for (const auto& owned : Buildings)
        if (owned->Static->Id() == id) return owned;
    return nullptr;
}

std::shared_ptr<HeavenBuilding> Heaven::GetBuildingByLevel(int level) const {
    // Returns the first owned building of that level, whatever its place or whether it is
    // equipped.
    for (const auto& owned : Buildings)
        if (owned->Static->Level() == level) return owned;
    return nullptr;
}

std::vector<std::shared_ptr<Data::HeavenBuilding>> Heaven::GetAvailableBuildBuilding(int place) const {
    std::vector<std::shared_ptr<Data::HeavenBuilding>> atPlace;
    // Lists what the static tables offer for the place; buildings already owned are not filtered
    // out, and neither price nor level is checked.
    for (const auto& building : HeavenTables().GetAllBuildings())
        if (building && building->Place() == place) atPlace.push_back(building);
    return atPlace;
}

}  // namespace Core::Profile

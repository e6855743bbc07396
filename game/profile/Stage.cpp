/*
 * Tracks the player's progress through one stage beside the static data it is built from. Loading
 * pairs saved levels with static ones by position; later changes are made in memory first, and the
 * methods that save then ask ProfilerController to store the whole profile. Buying checks and
 * charges the wallet of the current player, and worm additions are announced on the event bus.
 * Lookups return raw pointers to levels that Levels owns, so they last no longer than those
 * levels.
 */
#include "game/profile/Stage.h"

#include <stdexcept>

#include "engine/core/Random.h"
#include "game/core/events/EventManager.h"
#include "game/profile/Player.h"
#include "game/profile/ProfileEvents.h"
#include "game/profile/ProfilerController.h"
#include "game/profile/data/ProviderManager.h"
#include "game/profile/records/Stage.h"

namespace Core::Profile {

Level::Level(const Dto::Profile::Level& record, std::shared_ptr<Data::Level> data)
    : Static(std::move(data)), IsCompleted(record.IsCompleted) {}

// With noSave the caller can change several things and save once at the end.
void Level::Complete(bool noSave) {
    IsCompleted = true;
    if (!noSave) Save();
}

void Level::Save() { ProfilerController::SaveProfile(); }

// The name is a random number from 0 to 998, so two worms can share one.
Worm::Worm(bool isRighteous) : IsRighteous(isRighteous), Name(std::to_string(engine::Random::Range(0, 999))) {}

// The name is not taken from the record but drawn anew, so it can differ after each load.
Worm::Worm(const Dto::Profile::Worm& record)
    : Color(record.Color), WantedId(record.WantedId.value_or("")), SkinId(record.SkinId.value_or("")),
      IsRighteous(record.IsRighteous), Name(std::to_string(engine::Random::Range(0, 999))) {}

StageRecord::StageRecord(const Dto::Profile::StageRecord& record) : Type(record.Type), Value(record.Value) {}

void StageRecord::Save() { ProfilerController::SaveProfile(); }

Stage::Stage(std::shared_ptr<Data::Stage> data) : Static(std::move(data)) {
    if (!Static) return;
    for (const auto& level : Static->GetLevels()) Levels.push_back(std::make_shared<Level>(level));
}

Stage::Stage(const Dto::Profile::Stage& record, std::shared_ptr<Data::Stage> data) : Static(std::move(data)) {
    // Missing static data gives an empty list, and then no saved level is kept. The const
    // reference keeps a temporary result alive until the constructor ends.
    const auto& statics = Static ? Static->GetLevels() : std::vector<std::shared_ptr<Data::Level>>{};
    // Past this check the level list can be dereferenced whenever the loop below runs.
    if (!record.Levels && !statics.empty())
        throw std::runtime_error("saved stage " + record.Name + " has no level list");
    // With 3 saved and 5 static levels the first 3 take their saved flags and the last 2 start
    // fresh; saved levels beyond the static count are dropped. Reordering the static levels would
    // therefore move completion flags to other levels.
    for (size_t i = 0; i < statics.size(); ++i) {
        if (i < record.Levels->size()) Levels.push_back(std::make_shared<Level>((*record.Levels)[i], statics[i]));
        else Levels.push_back(std::make_shared<Level>(statics[i]));
    }
    for (const auto& worm : Dto::Profile::EntriesOf(record.Worms)) Worms.push_back(std::make_shared<Worm>(worm));
    for (const auto& saved : Dto::Profile::EntriesOf(record.RecordsCount))
        StageRecordCount.push_back(std::make_shared<StageRecord>(saved));
    for (const auto& saved : Dto::Profile::EntriesOf(record.RecordsTime))
        StageRecordTime.push_back(std::make_shared<StageRecord>(saved));
    IsOpen = record.IsOpen;
    IsCompleted = record.IsCompleted;
    IsFake = record.IsFake;
    IsBrought = record.IsBrought;
    IsSeenOpen = record.IsSeenOpen;
    IsSeenCompleted = record.IsSeenCompleted;
}

void Stage::SetNumber(int n) {
    Number = n;
    // Any other number is only stored, without a save.
    if (n != 0) return;
    IsSeenOpen = true;
    Save();
    Buy(true);
}

void Stage::Complete(bool noSave) {
    IsOpen = IsBrought = IsCompleted = IsSeenOpen = true;
    // Sets the flags directly instead of calling Level::Complete, which would save once per level.
    // IsSeenCompleted is left alone until SetSeenCompleted.
    for (const auto& level : Levels) level->IsCompleted = true;
    if (!noSave) Save();
}

void Stage::Start(const Level* level) {
    // Levels are compared by address, so an equal copy of the first level does not count.
    if (!Levels.empty() && Levels.front().get() == level) RemoveWorms();
}

void Stage::Open() {
    IsOpen = true;
    Save();
}

void Stage::SetSeenOpen() {
    IsSeenOpen = true;
    Save();
}

void Stage::SetSeenCompleted() {
    IsSeenOpen = IsSeenCompleted = true;
    Save();
}

bool Stage::Buy(bool goldFree) {
    if (!goldFree) {
        if (!CanBuy()) return false;
        if (Player* player = ProfilerController::Current()) player->Wallet.Remove(WalletCurrencyType::Gold, Price());
    }
    IsOpen = IsBrought = true;
    Save();
    return true;
}

void Stage::AddWorm(std::shared_ptr<Worm> worm) {
    Worms.push_back(worm);
    // shared_from_this throws unless a shared pointer already owns the stage, so a stage on the
    // stack cannot publish.
    if (EventManager* bus = Manager<EventManager>::Instance()) bus->Publish(AddWormsEvent{shared_from_this(), worm});
    Save();
}

void Stage::AddWorm(WormColorType color, int count) {
    EventManager* bus = Manager<EventManager>::Instance();
    for (int i = 0; i < count; ++i) {
        auto worm = std::make_shared<Worm>(false);
        worm->SetColor(color);
        // Each worm joins the list before its own event, so a handler finds it there. The save
        // comes after the loop, even when count is 0.
        Worms.push_back(worm);
        if (bus) bus->Publish(AddWormsEvent{shared_from_this(), worm});
    }
    Save();
}

void Stage::RemoveWorm(int index) {
    if (index >= 0 && index < static_cast<int>(Worms.size())) Worms.erase(Worms.begin() + index);
}

void Stage::RemoveWorms() {
    Worms.clear();
    Save();
}

std::shared_ptr<StageRecord> Stage::SetRecordCount(StageRecordType type, int count) {
    for (const auto& record : StageRecordCount) {
        if (record->Type != type) continue;
        // Overwrites even a higher value; whether a count is a new best is up to the caller.
        record->Value = count;
        Save();
        return record;
    }
    auto record = std::make_shared<StageRecord>(type, count);
    StageRecordCount.push_back(record);
    Save();
    return record;
}

std::shared_ptr<StageRecord> Stage::GetRecordCount(StageRecordType type) {
    for (const auto& record : StageRecordCount)
        if (record->Type == type) return record;
    auto record = std::make_shared<StageRecord>(type, 0);
    StageRecordCount.push_back(record);
    Save();
    return record;
}

void Stage::SetLevels(std::vector<std::shared_ptr<Level>> levels) {
    Levels = std::move(levels);
    Save();
}

void Stage::Save() { ProfilerController::SaveProfile(); }

int Stage::Price() const {
    ProviderManager* provider = Manager<ProviderManager>::Instance();
    // Without a provider or an active table the price is 0.
    const auto& table = provider ? provider->Data().StageData().StagePrice() : nullptr;
    return table ? table->GetPrice(Number, true) : 0;
}

bool Stage::CanBuy() const {
    const Player* player = ProfilerController::Current();
    return player && player->Wallet.Has(WalletCurrencyType::Gold, Price());
}

// True for a stage without levels.
bool Stage::IsAllCompleted() const {
    for (const auto& level : Levels)
        if (!level->IsCompleted) return false;
    return true;
}

Level* Stage::FirstUnCompleted() const {
    if (Levels.empty()) throw std::logic_error("stage without levels");
    for (const auto& level : Levels)
        if (!level->IsCompleted) return level.get();
    // With all levels completed this returns the first one, while LastUnCompletedOrLast returns
    // the last. If any is uncompleted, both return the earliest such level.
    return Levels.front().get();
}

Level* Stage::LastUnCompletedOrLast() const {
    if (Levels.empty()) throw std::logic_error("stage without levels");
    for (const auto& level : Levels)
        if (!level->IsCompleted) return level.get();
    return Levels.back().get();
}

Level* Stage::GetLevel(int index) const {
    // Indexes start at 0, so a stage of 3 levels accepts 0 to 2 and gives null otherwise.
    return index >= 0 && index < GetLevelsCount() ? Levels[static_cast<size_t>(index)].get() : nullptr;
}

int Stage::GetLevelNumber(const Level* level) const {
    for (size_t i = 0; i < Levels.size(); ++i)
        if (Levels[i].get() == level) return static_cast<int>(i);
    return -1;
}

Level* Stage::GetLevelBySceneIndex(int buildIndex) const {
    // Levels without static data are skipped, and the first match wins.
    for (const auto& level : Levels)
        if (level->Static && level->Static->BuildIndex() == buildIndex) return level.get();
    return nullptr;
}

int Stage::GetLevelNumberByScene(std::string_view sceneName) const {
    for (size_t i = 0; i < Levels.size(); ++i)
        if (Levels[i]->Static && Levels[i]->Static->SceneName() == sceneName) return static_cast<int>(i);
    return -1;
}

}  // namespace Core::Profile

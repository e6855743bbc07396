/*
 * Chooses which authored stage presets, price tables and mechanic tables are active, and answers
 * stage and level lookups. GetRemoveConfig runs the sequence: Setup clears the active choices and
 * restores saved ones, then the remote settings supply a usual preset if none is active, and a
 * price table in either case. Lookups in the active preset give null, -1 or an empty list until
 * one is set; GetLevelByName and GetStageByName search the whole preset list instead.
 */
#include "game/profile/data/StageData.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "game/core/storage/PrefsHelper.h"
#include "game/profile/data/VariantTables.h"

StageData::StageData(Tables tables)
    : _stageUsualPresets(std::move(tables.UsualPresets)),
      _defaultStageUsualPreset(std::move(tables.DefaultUsualPreset)),
      _stageDailyPresets(std::move(tables.DailyPresets)),
      _defaultStageDailyPreset(std::move(tables.DefaultDailyPreset)),
      _newYearEventPreset(std::move(tables.NewYearPreset)), _stagePrice(std::move(tables.Prices)),
      _stageMechanics(std::move(tables.Mechanics)) {}

void StageData::Setup() {
    // Both defaults are checked before anything is reset, so an early return leaves the earlier
    // active tables in place.
    if (!_defaultStageUsualPreset) {
        engine::Log::Error("No Default usual queue !");
        return;
    }
    if (!_defaultStageDailyPreset) {
        engine::Log::Error("No Default daily queue !");
        return;
    }
    // Without this reset, SetUsualStagePreset would refuse to assign after a repeated Setup, even
    // when no saved preset was found.
    _activeUsualPreset.reset();
    _activeDailyPreset.reset();
    _activePrice.reset();
    _activeMechanic.reset();

    // The key holds a name, not a position, so reordering the presets keeps the saved choice. A
    // name no longer listed leaves the preset unset.
    const std::string savedName = PrefsHelper::Load<std::string>(PrefsType::StageQueue);
    const auto saved = std::find_if(_stageUsualPresets.begin(), _stageUsualPresets.end(),
                                    [&](const auto& preset) { return preset && preset->Name() == savedName; });
    if (!savedName.empty() && saved != _stageUsualPresets.end()) ApplyUsualStagePreset(*saved);

    // The daily choice is not saved, so a completed Setup puts the default back.
    ApplyDailyStagePreset(_defaultStageDailyPreset);

    // Tables get their list position as number before one is applied. Null slots still count:
    // table, null, table yields numbers 0 and 2.
    for (size_t i = 0; i < _stagePrice.size(); ++i)
        if (_stagePrice[i]) _stagePrice[i]->SetNumber(static_cast<int>(i));
    // An index out of range falls back to table 0 without saving, so the key keeps it.
    ApplyStagePrices(PrefsHelper::Load<int>(PrefsType::StagePrice));

    for (size_t i = 0; i < _stageMechanics.size(); ++i)
        if (_stageMechanics[i]) _stageMechanics[i]->SetNumber(static_cast<int>(i));
    ApplyMechanic(PrefsHelper::Load<int>(PrefsType::StageMechanic));
}

void StageData::ApplyUsualStagePreset(const std::shared_ptr<StagePreset>& preset) {
    // Rejected before anything changes, so the earlier preset and its saved name remain.
    if (!preset) {
        engine::Log::Error("Preset not exist!");
        return;
    }
    _activeUsualPreset = preset;
    PrefsHelper::Save(PrefsType::StageQueue, preset->Name());
    engine::Log::Info("Stage usual preset assign " + preset->Name());
}

void StageData::ApplyDailyStagePreset(const std::shared_ptr<StagePreset>& preset) {
    if (!preset) {
        engine::Log::Error("Preset not exist!");
        return;
    }
    _activeDailyPreset = preset;
    engine::Log::Info("Stage daily preset assign " + preset->Name());
}

void StageData::ApplyStagePrices(int index) {
    VariantTables::Apply(_stagePrice, index, PrefsType::StagePrice, _activePrice, "stage price");
}

void StageData::ApplyMechanic(int index) {
    VariantTables::Apply(_stageMechanics, index, PrefsType::StageMechanic, _activeMechanic, "road-map mechanic");
    // The map starts at stage 0: a table that leaves it out shows it in a generated section.
    if (_activeMechanic && !_activeMechanic->HasStage(0))
        engine::Log::Error("[NonFatal] Road-map table " + _activeMechanic->Name() + " does not list stage 0");
}

void StageData::SetUsualStagePreset(int index) {
    // The first assignment holds: once Setup has restored a preset, a different remote index is
    // logged and ignored.
    if (_activeUsualPreset) {
        engine::Log::Error("Cant assign stage preset, its already assigned.");
        return;
    }
    if (_stageUsualPresets.empty()) {
        engine::Log::Error("[Critical] No usual stage presets");
        return;
    }
    // Relies on the empty check above, as `last` would otherwise be -1. With three presets, index
    // 7 picks entry 2 and index -3 picks entry 0.
    const int last = static_cast<int>(_stageUsualPresets.size()) - 1;
    ApplyUsualStagePreset(_stageUsualPresets[static_cast<size_t>(std::clamp(index, 0, last))]);
}

void StageData::GetRemoveConfig(const GameSettingsData::GameRemoteSettings& remote) {
    using Types = GameSettingsData::GameRemoteSettings::ValuesTypes;
    // Runs first so that a saved preset takes precedence over the remote index.
    Setup();
    SetUsualStagePreset(remote.GetValue(Types::StagePreset));
    ApplyStagePrices(remote.GetValue(Types::StagePrice));
}

std::vector<std::shared_ptr<Data::Level>> StageData::GetAllLevels() const {
    std::vector<std::shared_ptr<Data::Level>> levels;
    if (!_activeUsualPreset) return levels;
    // Flattens the levels in stage order. Null stages are skipped, but null level slots inside a
    // stage are copied, so callers must test the elements.
    for (const auto& stage : _activeUsualPreset->Stages())
        if (stage) levels.insert(levels.end(), stage->GetLevels().begin(), stage->GetLevels().end());
    return levels;
}

Data::Stage* StageData::GetStage(int index) const {
    return _activeUsualPreset ? _activeUsualPreset->GetStageByNumber(index) : nullptr;
}

namespace {
// Returns the first match in stage order. The level stays owned by its stage, so callers must not
// delete the pointer.
Data::Level* FindLevel(const StagePreset& preset, std::string_view sceneName) {
    for (const auto& stage : preset.Stages())
        if (stage)
            if (Data::Level* level = stage->GetLevel(sceneName)) return level;
    return nullptr;
}
}  // namespace

Data::Level* StageData::GetLevel(std::string_view sceneName) const {
    return _activeUsualPreset ? FindLevel(*_activeUsualPreset, sceneName) : nullptr;
}

// Searches inactive presets too; a scene name found in two presets gives the level of the earlier
// one.
Data::Level* StageData::GetLevelByName(std::string_view sceneName) const {
    for (const auto& preset : _stageUsualPresets)
        if (preset)
            if (Data::Level* level = FindLevel(*preset, sceneName)) return level;
    return nullptr;
}

// Returns a whole preset, not a single stage.
StagePreset* StageData::GetStageByName(std::string_view name) const {
    for (const auto& preset : _stageUsualPresets)
        if (preset && preset->Name() == name) return preset.get();
    return nullptr;
}

int StageData::GetStageQueueNumber() const {
    // Compares pointers, not names; the test for an active preset keeps an unset one from matching
    // a null slot.
    for (size_t i = 0; i < _stageUsualPresets.size(); ++i)
        if (_activeUsualPreset && _stageUsualPresets[i] == _activeUsualPreset) return static_cast<int>(i);
    return -1;
}

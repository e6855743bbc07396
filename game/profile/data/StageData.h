#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "game/profile/data/GameSettingsData.h"
#include "game/profile/data/StageList.h"
#include "game/profile/data/StagePrice.h"
#include "game/profile/data/StageRoadMapMechanic.h"

/// The road map's authored content: the stage presets, price tables and section tables, and
/// which one of each is active in this run. The choice is made once at start-up, before the
/// profile is read, from the preference keys and the remote settings.
class StageData : public DataAsset {
public:
    using DataAsset::DataAsset;

    /// Setup, then the remote usual preset and the remote price table from `remote`.
    void GetRemoveConfig(const GameSettingsData::GameRemoteSettings& remote);
    /// Chooses the active presets and tables from the preference store.
    void Setup();
    /// Makes it the active usual preset and keeps its name under the preference key StageQueue.
    void ApplyUsualStagePreset(const std::shared_ptr<StagePreset>& preset);
    void ApplyDailyStagePreset(const std::shared_ptr<StagePreset>& preset);
    /// An index out of range selects table 0 without saving; else the index is saved.
    void ApplyStagePrices(int index);
    void ApplyMechanic(int index);
    /// Applies the preset at the clamped index; refused once a usual preset is active.
    void SetUsualStagePreset(int index);
    void SetStagePrice(int index) { ApplyStagePrices(index); }
    void SetStageMechanic(int index) { ApplyMechanic(index); }

    /// Every level of the active usual preset, stage by stage; duplicates kept.
    std::vector<std::shared_ptr<Data::Level>> GetAllLevels() const;
    /// The active usual preset's stage at that position, or null.
    Data::Stage* GetStage(int index) const;
    /// The first level of that scene name in the active usual preset, or null.
    Data::Level* GetLevel(std::string_view sceneName) const;
    int GetLevelNumber(const Data::Stage& stage, std::string_view sceneName) const {
        return stage.GetLevelNumber(sceneName);
    }
    /// The first level of that scene name in any usual preset, or null.
    Data::Level* GetLevelByName(std::string_view sceneName) const;
    /// The usual preset of that object name, or null.
    StagePreset* GetStageByName(std::string_view name) const;
    /// Position of the active usual preset among the usual presets; -1 when it is not there.
    int GetStageQueueNumber() const;

    // The run-time selections; null until Setup.
    const std::shared_ptr<StagePreset>& StageUsualPreset() const { return _activeUsualPreset; }
    const std::shared_ptr<StagePreset>& StageDailyPreset() const { return _activeDailyPreset; }
    const std::shared_ptr<::StagePrice>& StagePrice() const { return _activePrice; }
    const std::shared_ptr<StageRoadMapMechanic>& StageMechanic() const { return _activeMechanic; }

    const std::vector<std::shared_ptr<StagePreset>>& StageUsualPresets() const { return _stageUsualPresets; }
    const std::vector<std::shared_ptr<StagePreset>>& StageDailyPresets() const { return _stageDailyPresets; }
    const std::vector<std::shared_ptr<StageRoadMapMechanic>>& MechanicQueue() const { return _stageMechanics; }
    const std::shared_ptr<RoadmapSectionSettings>& DefaultMechanic() const { return _defaultStageMechanic; }
    const std::shared_ptr<StagePreset>& StageNewYearPreset() const { return _newYearEventPreset; }

    /// The authored tables, for data made in code.
    struct Tables {
        std::vector<std::shared_ptr<StagePreset>> UsualPresets;
        std::shared_ptr<StagePreset> DefaultUsualPreset;
        std::vector<std::shared_ptr<StagePreset>> DailyPresets;
        std::shared_ptr<StagePreset> DefaultDailyPreset;
        std::shared_ptr<StagePreset> NewYearPreset;
        std::vector<std::shared_ptr<::StagePrice>> Prices;
        std::vector<std::shared_ptr<StageRoadMapMechanic>> Mechanics;
    };
    explicit StageData(Tables tables);

    template <class V>
    void Fields(V& v) {
        v("_stageUsualPresets", _stageUsualPresets);
        v("_defaultStageUsualPreset", _defaultStageUsualPreset);
        v("_stageDailyPresets", _stageDailyPresets);
        v("_defaultStageDailyPreset", _defaultStageDailyPreset);
        v("_newYearEventPreset", _newYearEventPreset);
        v("_stagePrice", _stagePrice);
        v("_stageMechanics", _stageMechanics);
        v("_defaultStageMechanic", _defaultStageMechanic);
    }

private:
    std::vector<std::shared_ptr<StagePreset>> _stageUsualPresets;
    std::shared_ptr<StagePreset> _defaultStageUsualPreset;
    std::vector<std::shared_ptr<StagePreset>> _stageDailyPresets;
    std::shared_ptr<StagePreset> _defaultStageDailyPreset;
    std::shared_ptr<StagePreset> _newYearEventPreset;
    std::vector<std::shared_ptr<::StagePrice>> _stagePrice;
    std::vector<std::shared_ptr<StageRoadMapMechanic>> _stageMechanics;
    std::shared_ptr<RoadmapSectionSettings> _defaultStageMechanic;

    std::shared_ptr<StagePreset> _activeUsualPreset;
    std::shared_ptr<StagePreset> _activeDailyPreset;
    std::shared_ptr<::StagePrice> _activePrice;
    std::shared_ptr<StageRoadMapMechanic> _activeMechanic;
};

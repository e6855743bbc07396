#pragma once

#include <memory>

#include "game/profile/data/AudioData.h"
#include "game/profile/data/CommonData.h"
#include "game/profile/data/FruitData.h"
#include "game/profile/data/GameLevelMasterSettings.h"
#include "game/profile/data/GameSettingsData.h"
#include "game/profile/data/HeavenData.h"
#include "game/profile/data/HellData.h"
#include "game/profile/data/LocalizationData.h"
#include "game/profile/data/NewYearEventData.h"
#include "game/profile/data/RewardChestData.h"
#include "game/profile/data/ShopData.h"
#include "game/profile/data/SnakeLeagueData.h"
#include "game/profile/data/StageData.h"
#include "game/profile/data/WantedData.h"
#include "game/profile/data/WormData.h"

namespace Data {

/// The root of the static game tables, held by the provider manager for the whole run.
/// Each field names one table asset.
class Data : public DataAsset {
public:
    using DataAsset::DataAsset;

    /// Once, when the provider is created: the settings prepare themselves, then the hell and
    /// heaven tables choose their active variants.
    void Init();
    /// Once, after the remote settings are locked and before the profile is read: the stage
    /// tables choose their active variants.
    void GetRemoveConfig();

    // A table the root does not name reads as an empty one, so a bare root still runs.
    ::GameSettingsData& SettingsData() const { return Table(_settingsData); }
    ::StageData& StageData() const { return Table(_stageData); }
    ::LocalizationData& LocalizationData() const { return Table(_localizationData); }
    ::WormData& WormData() const { return Table(_wormData); }
    ::HellData& HellData() const { return Table(_hellData); }
    ::HeavenData& HeavenData() const { return Table(_heavenData); }
    ::ShopData& ShopData() const { return Table(_shopData); }
    ::AudioData& AudioData() const { return Table(_audioData); }
    ::FruitData& FruitData() const { return Table(_fruitData); }
    ::WantedData& WantedData() const { return Table(_wantedData); }
    ::RewardChestData& RewardChest() const { return Table(_rewardChestData); }
    ::SnakeLeagueData& SnakeLeagueData() const { return Table(_snakeLeagueData); }
    ::NewYearEventData& NewYearData() const { return Table(_newYearEventData); }
    ::CommonData& CommonData() const { return Table(_commonData); }
    /// The level settings of a level scene that has none of its own.
    ::GameLevelMasterSettings& DefaultSettings() const { return Table(_defaultSettings); }

    /// Tests and tools assemble a root in code.
    void SetSettingsData(std::shared_ptr<::GameSettingsData> value) { _settingsData = std::move(value); }
    void SetStageData(std::shared_ptr<::StageData> value) { _stageData = std::move(value); }
    void SetHeavenData(std::shared_ptr<::HeavenData> value) { _heavenData = std::move(value); }
    void SetHellData(std::shared_ptr<::HellData> value) { _hellData = std::move(value); }
    void SetShopData(std::shared_ptr<::ShopData> value) { _shopData = std::move(value); }
    void SetFruitData(std::shared_ptr<::FruitData> value) { _fruitData = std::move(value); }

    template <class V>
    void Fields(V& v) {
        v("_settingsData", _settingsData);
        v("_stageData", _stageData);
        v("_localizationData", _localizationData);
        v("_wormData", _wormData);
        v("_hellData", _hellData);
        v("_heavenData", _heavenData);
        v("_shopData", _shopData);
        v("_audioData", _audioData);
        v("_fruitData", _fruitData);
        v("_wantedData", _wantedData);
        v("_rewardChestData", _rewardChestData);
        v("_snakeLeagueData", _snakeLeagueData);
        v("_newYearEventData", _newYearEventData);
        v("_commonData", _commonData);
        v("_defaultSettings", _defaultSettings);
    }

private:
    template <class T>
    static T& Table(std::shared_ptr<T>& table) {
        if (!table) table = std::make_shared<T>();
        return *table;
    }

    mutable std::shared_ptr<::GameSettingsData> _settingsData;
    mutable std::shared_ptr<::StageData> _stageData;
    mutable std::shared_ptr<::LocalizationData> _localizationData;
    mutable std::shared_ptr<::WormData> _wormData;
    mutable std::shared_ptr<::HellData> _hellData;
    mutable std::shared_ptr<::HeavenData> _heavenData;
    mutable std::shared_ptr<::ShopData> _shopData;
    mutable std::shared_ptr<::AudioData> _audioData;
    mutable std::shared_ptr<::FruitData> _fruitData;
    mutable std::shared_ptr<::WantedData> _wantedData;
    mutable std::shared_ptr<::RewardChestData> _rewardChestData;
    mutable std::shared_ptr<::SnakeLeagueData> _snakeLeagueData;
    mutable std::shared_ptr<::NewYearEventData> _newYearEventData;
    mutable std::shared_ptr<::CommonData> _commonData;
    mutable std::shared_ptr<::GameLevelMasterSettings> _defaultSettings;
};

}  // namespace Data

#pragma once

#include "engine/assets/AssetRef.h"
#include "game/core/Manager.h"
#include "game/core/audio/IAudioSettings.h"
#include "game/core/localization/ILanguageAssets.h"
#include "game/profile/data/Data.h"

/// Holds the static game tables for the whole run; made from its template, which names them.
/// The base reads its volume factors and languages through the interfaces it owns.
class ProviderManager : public Manager<ProviderManager>, public IAudioSettings, public ILanguageAssets {
public:
    static constexpr bool MadeFromTemplate = true;

    ::Data::Data& Data();
    /// The current value of a remote setting; 0 when the settings do not list it.
    int RemoteValue(GameSettingsData::GameRemoteSettings::ValuesTypes type) {
        return Data().SettingsData().RemoveSettings().GetValue(type);
    }

    float MusicVolumeMultiplier() override { return Data().SettingsData().MusicVolumeMultiplier(); }
    float SoundVolumeMultiplier() override { return Data().SettingsData().SoundVolumeMultiplier(); }
    bool LoadAudioOnStartAsync() override { return Data().SettingsData().LoadAudioOnStartAsync(); }
    const std::vector<std::shared_ptr<LocalizationLanguage>>& Languages() override {
        return Data().LocalizationData().Values;
    }

    template <class V>
    void Fields(V& v) {
        v("_data", _data);
    }

protected:
    void OnAwaken() override { Data().Init(); }

private:
    engine::AssetRef<::Data::Data> _data;
    std::shared_ptr<::Data::Data> _fallback;
};

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/core/DataAsset.h"

/// The build variant.
enum class BuildType : int { Global = 0, China = 1 };

/// Which store adapter the build uses; the shop adds its stores here.
enum class BuildStoreType : int { Local = 0 };

/// Game-wide settings: volumes, the road-map switch, the banner height, the build variant,
/// the remote settings with their defaults and the attribution events file.
class GameSettingsData : public DataAsset {
public:
    /// Integer settings that the remote configuration may replace during start-up only.
    class GameRemoteSettings {
    public:
        /// The remote key of a setting is its name exactly as written here.
        enum class ValuesTypes : int {
            SkipTimer = 0,
            PushTimer = 1,
            InterStart = 2,
            InterPeriod = 3,
            Connection = 4,
            StagePreset = 5,
            StagePrice = 6,
            RateUsStage = 7,
            InterType = 8,
            InterPeriodSecond = 9,
            LoadAdsOnStart = 10,
            AudioAdsHell = 11,
            AudioAdsHeaven = 12,
            AudioAdsDaily = 13,
            AudioAdsDelay = 14,
            Promo = 15,
            AdsQueueType = 16,
            AdBreakWindow = 17,
            RewardToInter = 18,
            App_open = 19,
            App_Open_First_n = 20,
            App_Open_interval_n = 21,
            InterTime = 22,
        };
        static constexpr int ValuesTypesCount = 23;

        struct RemoveValue {
            ValuesTypes Type = ValuesTypes::SkipTimer;
            /// The authored default until a remote value replaces it in memory.
            int Value = 0;

            template <class V>
            void Fields(V& v) {
                v("Type", Type);
                v("Value", Value);
            }
        };

        /// The settings of the build, in log and read order.
        std::vector<RemoveValue> Values;
        /// The write lock: SetValue works only while it is true.
        bool IsCanWrite = false;

        void UnLock() { IsCanWrite = true; }
        /// Locks for the rest of the run and logs every value.
        void Lock();
        /// Sets the first entry of that type while unlocked; never adds an entry, never logs.
        void SetValue(ValuesTypes type, int value);
        /// The first entry's value; 0 when the list has none of that type.
        int GetValue(ValuesTypes type) const;
        bool Has(ValuesTypes type) const;
        /// False when a type occurs twice.
        bool Check() const;

        template <class V>
        void Fields(V& v) {
            v("Values", Values);
        }

    private:
        const RemoveValue* Find(ValuesTypes type) const;
    };

    /// One entry of the attribution events file.
    struct EventToken {
        std::string eventName;
        std::string token;

        template <class V>
        void Fields(V& v) {
            v("eventName", eventName);
            v("token", token);
        }
    };

    using DataAsset::DataAsset;

    /// Sets the frame rate to 60 and builds the events map from the events file. A file that is
    /// missing or unreadable is logged and counts as empty; a repeated event name keeps its
    /// first token.
    void Init();
    /// The token of that attribution event; "" when the name is unknown.
    std::string GetEventKey(std::string_view eventName) const;
    /// The load-time check of the remote settings list.
    void OnLoaded() const;

    float SoundVolumeMultiplier() const { return _soundVolumeMultiplier; }
    float MusicVolumeMultiplier() const { return _musicVolumeMultiplier; }
    bool LoadAudioOnStartAsync() const { return _loadAudioOnStartAsync; }
    bool ShowRoadMap() const { return _showRoadMap; }
    float BannerHeight() const { return _bannerHeight; }
    ::BuildType BuildType() const { return _buildType; }
    ::BuildStoreType BuildStoreType() const { return _buildStoreType; }
    /// An absent list reads as an empty one.
    GameRemoteSettings& RemoveSettings();
    bool IsDebug() const { return _isDebug; }
    /// The publisher's policy web site, without a trailing slash; the pages are paths under it.
    const std::string& PolicySite() const { return _policySite; }
    const std::string& SupportEmail() const { return _supportEmail; }

    void SetEventsFile(std::string path) { _eventsFile = std::move(path); }
    void SetRemoveSettings(GameRemoteSettings settings) { _removeSettings = std::move(settings); }

    template <class V>
    void Fields(V& v) {
        v("_soundVolumeMultiplier", _soundVolumeMultiplier);
        v("_musicVolumeMultiplier", _musicVolumeMultiplier);
        v("_loadAudioOnStartAsync", _loadAudioOnStartAsync);
        v("_showRoadMap", _showRoadMap);
        v("_bannerHeight", _bannerHeight);
        v("_eventsFile", _eventsFile);
        v("_buildType", _buildType);
        v("_buildStoreType", _buildStoreType);
        v("_removeSettings", _removeSettings);
        v("_isDebug", _isDebug);
        v("_policySite", _policySite);
        v("_supportEmail", _supportEmail);
    }

private:
    float _soundVolumeMultiplier = 1;
    float _musicVolumeMultiplier = 1;
    bool _loadAudioOnStartAsync = false;
    bool _showRoadMap = true;
    float _bannerHeight = 0;
    /// Asset path of the events file, a JSON array of EventToken.
    std::string _eventsFile;
    ::BuildType _buildType = ::BuildType::Global;
    ::BuildStoreType _buildStoreType = ::BuildStoreType::Local;
    std::optional<GameRemoteSettings> _removeSettings;
    std::string _policySite;
    std::string _supportEmail;
    bool _isDebug = false;
    /// Built by Init; not authored.
    std::unordered_map<std::string, std::string> _events;
};

/// The setting's name, which is also its remote key.
std::string ToString(GameSettingsData::GameRemoteSettings::ValuesTypes type);

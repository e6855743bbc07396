#pragma once

#include <string>
#include <vector>

/// The game settings asset. For now it holds the remote settings; the rest of the static
/// settings build on it.
class GameSettingsData {
public:
    /// Integer settings that the remote configuration may overwrite while they are unlocked
    /// (the start-up wait); every reader sees the same values afterwards.
    class GameRemoteSettings {
    public:
        /// A setting's remote key is its member's name.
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

        struct RemoveValue {
            ValuesTypes Type = ValuesTypes::SkipTimer;
            int Value = 0;

            template <class V>
            void Fields(V& v) {
                v("Type", Type);
                v("Value", Value);
            }
        };

        /// Authored; decides which settings exist and the order of reads and log lines.
        std::vector<RemoveValue> Values;
        /// The write lock: SetValue has an effect only while it is true.
        bool IsCanWrite = false;

        void UnLock() { IsCanWrite = true; }
        /// Locks and logs every value.
        void Lock();
        /// Sets the first entry of that type while unlocked; never adds one, never logs.
        void SetValue(ValuesTypes type, int value);
        /// 0 when the list has no entry of that type.
        int GetValue(ValuesTypes type) const;
        bool Has(ValuesTypes type) const;
        /// False when a type occurs more than once.
        bool Check() const;

        template <class V>
        void Fields(V& v) {
            v("Values", Values);
        }
    };

    GameRemoteSettings& RemoveSettings() { return _removeSettings; }

    template <class V>
    void Fields(V& v) {
        v("_removeSettings", _removeSettings);
    }

private:
    GameRemoteSettings _removeSettings;
};

std::string ToString(GameSettingsData::GameRemoteSettings::ValuesTypes type);

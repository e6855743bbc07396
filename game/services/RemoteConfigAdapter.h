#pragma once

#include <memory>

#include "engine/core/CallbackList.h"
#include "game/profile/data/GameSettingsData.h"

/// Copies the fetched remote values, by setting name, into the remote settings; they take them
/// only while unlocked.
class RemoteConfigAdapter {
public:
    /// Starts the fetch at once.
    RemoteConfigAdapter() { GetConfig(); }
    RemoteConfigAdapter(const RemoteConfigAdapter&) = delete;
    RemoteConfigAdapter& operator=(const RemoteConfigAdapter&) = delete;

    /// Raised on the main thread once the remote values were copied.
    engine::CallbackList<> OnUpdate;

    /// At most once per adapter.
    void GetConfig();
    /// Fetches only when no fetch was started and no update arrived.
    void CheckUpdate() {
        if (!_isUpdated && !_isFetched) GetConfig();
    }
    /// The remote value named after `type`; false (value -1) when it is empty or no 32-bit integer.
    bool GetValueFromRemote(GameSettingsData::GameRemoteSettings::ValuesTypes type, int& value) const;
    /// The copy, run when the fetch ends whatever its outcome.
    void OnRemoteConfigUpdateEvent();

    bool IsUpdated() const { return _isUpdated; }
    bool IsFetched() const { return _isFetched; }

private:
    bool _isUpdated = false;
    bool _isFetched = false;
    std::shared_ptr<const bool> _alive = std::make_shared<const bool>(true);
};

#pragma once

#include <memory>

#include "game/app/Controllers.h"
#include "game/core/Manager.h"
#include "game/services/Services.h"

namespace Core::Profile {
class Player;
}

/// The root singleton: creates the other managers in their fixed order and the services,
/// counts the launch, and once the start-up wait ends hands over to the controllers.
class GameMasterManager : public Manager<GameMasterManager> {
public:
    static constexpr bool MadeFromTemplate = true;

    /// The debug flag: set for a run inside the editor (a --debug run) or by SetDebug.
    inline static bool IsDebug = false;
    static void SetDebug(bool debug) { IsDebug = debug; }

    /// Created while the manager is created; kept for the run.
    ::Services& Services() { return *_services; }
    /// Null until the hand-over.
    ::Controllers* Controllers() const { return _controllers.get(); }
    /// The live profile, valid from the hand-over on; reading it earlier throws.
    Core::Profile::Player& CurrentPlayer() const;
    /// The device reports any internet reachability.
    static bool IsConnected();

    /// The managers, the services and the launch count; runs from the manager's creation.
    void Initialize();
    /// The hand-over, once per run (also when an earlier call failed part-way).
    void OnGetRemoveConfig();

protected:
    void OnAwaken() override { Initialize(); }
    void OnApplicationPause(bool paused) override {
        if (_services) _services->OnAppPause(paused);
    }
    void OnApplicationFocus(bool focused) override {
        if (_services) _services->OnFocusChange(focused);
    }

private:
    std::unique_ptr<::Services> _services;
    std::unique_ptr<::Controllers> _controllers;
    bool _configReceived = false;
};

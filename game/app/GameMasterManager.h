#pragma once

#include <memory>

#include "game/core/Controllers.h"
#include "game/core/IGameRoot.h"
#include "game/core/Manager.h"
#include "game/services/Services.h"

namespace Core::Profile {
class Player;
}

/// The root singleton: creates the other managers in their fixed order and the services,
/// counts the launch, and once the start-up wait ends hands over to the controllers.
class GameMasterManager : public Manager<GameMasterManager>, public IGameRoot {
public:
    static constexpr bool MadeFromTemplate = true;

    ::Services& Services() override { return *_services; }
    ::Controllers* Controllers() const override { return _controllers.get(); }
    Core::Profile::Player& CurrentPlayer() const override;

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

#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/services/publisher/RuskelSettings.h"

namespace Ruskel {

/// The root of the publisher SDK, on one object at the scene root: loads the SDK settings and
/// starts the SDK (its settings, analytics and daily reminders). One per run; survives scene
/// loads.
class RuskelInternalBehaviour : public engine::Behaviour {
public:
    inline static engine::Ref<RuskelInternalBehaviour> _instance;

    const std::shared_ptr<RuskelSettings>& Settings() const { return _ruskelSettings; }

    void Awake() override;

private:
    engine::Routine Run();
    engine::Routine SetupNotifications();

    std::shared_ptr<RuskelSettings> _ruskelSettings;
};

}  // namespace Ruskel

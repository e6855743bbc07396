#pragma once

#include "engine/core/Behaviour.h"

/// Base of the long-lived controllers. Created once at the start-up hand-over, kept across
/// scene loads, initialised in two rounds after all of them exist.
class Controller : public engine::Behaviour {
public:
    void Initialize() { OnInitialize(); }
    void LateInitialize() { OnLateInitialize(); }

protected:
    /// When the component is created; the other controllers may not exist yet.
    virtual void OnAwaken() {}
    /// Once every controller exists, in the order profile, shop, local push, notification.
    virtual void OnInitialize() {}
    /// After the services' set-up.
    virtual void OnLateInitialize() {}

    void Awake() override;
};

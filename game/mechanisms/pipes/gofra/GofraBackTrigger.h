#pragma once

#include "engine/core/Behaviour.h"
#include "engine/physics/Collider.h"

/// A trigger at the tube's base that reports the segments passing it.
class GofraBackTrigger : public engine::Behaviour {
public:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

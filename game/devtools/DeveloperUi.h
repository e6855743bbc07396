#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

/// Keeps its object through scene loads (with the hierarchy it belongs to, as loads keep whole
/// hierarchies).
class DeveloperUi : public engine::Behaviour {
protected:
    void Start() override { engine::DontDestroyOnLoad(&GetTransform().Root().GetGameObject()); }
};

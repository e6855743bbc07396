#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/World.h"

/// Keeps its object through scene loads.
class DeveloperUi : public engine::Behaviour {
protected:
    void Start() override { engine::DontDestroyOnLoad(&GetGameObject()); }
};

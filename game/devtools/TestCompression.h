#pragma once

#include "engine/core/Behaviour.h"

/// A development trial that does nothing: its hooks are empty.
class TestCompression : public engine::Behaviour {
public:
    void Update() override {}

protected:
    void Start() override {}
};

#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

/// The scene's pointer module for the UI event system; the first-generation drag handlers and
/// the crossbow ask it which object lies under the first touch.
class InputModuleV2 : public engine::Behaviour {
public:
    /// Keeps one module: every other module's object is destroyed.
    void Awake() override;
    void OnDestroy() override;

    /// The scene's module; logs "Missing InputModuleV2." and gives null while there is none.
    static InputModuleV2* CurrentInput();
    /// The event system's object under the first touch that it knows; null without touches.
    /// The id is not used.
    engine::GameObject* ObjectUnderPointer(int pointerId = 0) const;
    bool ObjectUnderPointer(const engine::GameObject* object) const;

private:
    inline static engine::Ref<InputModuleV2> currentInput;
};

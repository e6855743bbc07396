/*
 * Pairs keys with callbacks in a list that is filled through Fields or in code, and that the frame
 * update goes through.
 */
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/CallbackList.h"
#include "engine/input/KeyCode.h"

/// Runs scene callbacks when given keys are released.
class KeyInputHandler : public engine::Behaviour {
public:
    struct KeyAction {
        engine::KeyCode Code = engine::KeyCode::None;
        engine::CallbackList<> Action;

        template <class V>
        void Fields(V& v) {
            v("Code", Code);
            v("Action", Action);
        }
    };

    void Start() override;
    void Update() override;

    // Gives out the list itself, so later changes count from the next pass of Update.
    std::vector<KeyAction>& Inputs() { return _inputs; }

    template <class V>
    void Fields(V& v) {
        v("_inputs", _inputs);
    }

private:
    std::vector<KeyAction> _inputs;
};

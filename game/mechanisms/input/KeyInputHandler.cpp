/*
 * Polls the bound keys every frame and invokes the action of each one released; entries sharing a
 * key all run, in list order.
 */
#include "game/mechanisms/input/KeyInputHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"

void KeyInputHandler::Start() {
    if (!_inputs.empty()) engine::Log::Debug(GetGameObject().Name() + " activated inputs ");
}

void KeyInputHandler::Update() {
    for (size_t i = 0; i < _inputs.size(); ++i)
        if (engine::Input::GetKeyUp(_inputs[i].Code)) _inputs[i].Action.Invoke();
}

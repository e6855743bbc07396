/*
 * Keeps the controller's object across scene loads, then runs OnAwaken.
 */
#include "game/core/Controller.h"

#include "engine/core/World.h"

void Controller::Awake() {
    engine::DontDestroyOnLoad(&GetGameObject());
    OnAwaken();
}

#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "game/mechanisms/input/IClickable.h"
#include "game/mechanisms/input/PointerHits.h"

/// Sends each press of the pointer to the nearest clickable under it, and the release to the
/// same object.
class ObjectsClicker : public engine::Behaviour {
public:
    void Awake() override;
    void Update() override;

    void TryDownClick();
    void TryUpClick() { Up(); }
    void Down(IClickable* clickable);
    void Up();

private:
    engine::Ref<engine::Camera> _gameCamera;
    engine::Ref<IClickable> _clickedObject;
    PointerHits _hits;
};

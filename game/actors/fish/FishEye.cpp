/*
 * Swaps between two sets of eyes, one shown while the other is hidden, and turns the moving set
 * toward the target each frame until the target is cleared or gone.
 */
#include "game/actors/fish/FishEye.h"

void FishEye::Fallow(engine::Transform* target) {
    _target = target;
    Show(true);
}

void FishEye::StopFallow() {
    _target = nullptr;
    Show(false);
}

void FishEye::Show(bool moving) {
    for (const auto& eye : _eyeStatic)
        if (eye) eye->SetActive(!moving);
    for (const auto& eye : _eyeMove)
        if (eye) eye->GetGameObject().SetActive(moving);
}

void FishEye::LateUpdate() {
    engine::Transform* target = _target.Get();
    if (!target) return;
    for (const auto& eye : _eyeMove)
        if (eye) eye->LookAt(target->Position());
}

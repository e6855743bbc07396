/*
 * Slides the eyes from their resting places toward the pointer while mouse button 0 is held. Start
 * stores the world resting places that LookAt measures from, so it must run first.
 */
#include "game/actors/FruitEyes.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"

void FruitEyes::Start() {
    for (Eye& eye : _eyeList)
        if (engine::Transform* obj = eye.EyeObj.Get()) eye.StartPos = obj->Position();
}

void FruitEyes::LookAt(const engine::Vector3& point) {
    for (const Eye& eye : _eyeList) {
        engine::Transform* obj = eye.EyeObj.Get();
        if (!obj) continue;
        engine::Vector3 toward = point - eye.StartPos;
        toward.z = 0;
        const engine::Vector3 unit = toward.Magnitude() > 0.00001f ? toward.Normalized() : engine::Vector3{};
        // The full MaxRange is used however near the point is: with 0.2, a point 5 units to the
        // right moves the eye 0.2 right.
        engine::Vector3 place = eye.StartPos + unit * eye.MaxRange;
        place.z = obj->Position().z;
        obj->SetPosition(place);
    }
}

void FruitEyes::LateUpdate() {
    if (_eyeList.empty() || !engine::Input::GetMouseButton(0)) return;
    const engine::Camera* camera = engine::Camera::Main();
    const engine::Transform* first = _eyeList.front().EyeObj.Get();
    if (!camera || !first) return;
    engine::Vector3 screen = engine::Input::MousePosition();
    // Unprojecting needs a depth, and the first eye's depth serves them all.
    screen.z = camera->WorldToScreenPoint(first->Position()).z;
    LookAt(camera->ScreenToWorldPoint(screen));
}

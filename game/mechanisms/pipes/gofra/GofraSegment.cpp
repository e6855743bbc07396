/*
 * Applies GofraSystem's decisions to one ring: its drawn length, its visible look and its pose at
 * a pipe end. Size and look change child objects, while Attach moves the ring itself.
 */
#include "game/mechanisms/pipes/gofra/GofraSegment.h"

#include "game/core/utils/Utils.h"
#include "game/mechanisms/pipes/PipeLink.h"

float GofraSegment::Size() const {
    const engine::Transform* model = _model.Get();
    return model ? model->LocalScale().y : 0;
}

void GofraSegment::SetSize(float segmentSize) {
    if (engine::Transform* model = _model.Get()) model->SetLocalScale({model->LocalScale().x, segmentSize, 1});
}

void GofraSegment::SetModel(int mod, bool upper) {
    if (engine::GameObject* look = _modelUsual.Get()) look->SetActive(mod == ModelUsual);
    if (engine::GameObject* look = _modelLast.Get()) {
        look->SetActive(mod == ModelLast);
        engine::Transform& cap = look->GetTransform();
        const engine::Vector3 angles = cap.LocalEulerAngles();
        // The half turn about x flips the cap to face the other way; y and z keep their angles.
        cap.SetLocalEulerAngles({upper ? 0.0f : -180.0f, angles.y, angles.z});
    }
    if (engine::GameObject* look = _modelStatic.Get()) look->SetActive(mod == ModelStatic);
}

void GofraSegment::Attach(const PipeLink& closes) {
    engine::Transform& own = GetTransform();
    const engine::Transform& end = closes.GetTransform();
    // First placed one unit out, so there is a direction to turn along even when
    // `_attachCloseOffset` is 0; the final distance is set after the turn.
    own.SetPosition(end.Position() + end.Right());
    Utils::RotateZ(own, end.Position());
    own.SetPosition(end.Position() + end.Right() * _attachCloseOffset);
}

void GofraSegment::SetPosition(engine::Vector3 position) {
    if (engine::Transform* model = _model.Get()) model->SetLocalPosition(position);
}

// Unlike SetPosition, which is local to the ring, this sets the model's world rotation.
void GofraSegment::SetRotation(engine::Quaternion rotation) {
    if (engine::Transform* model = _model.Get()) model->SetRotation(rotation);
}

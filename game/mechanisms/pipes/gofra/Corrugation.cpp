/*
 * Start records the rest distance and rest z scale, and LateUpdate then re-poses the parts against
 * the attached object, stretching the scaled one in proportion to the current distance. Distances
 * are taken in x and y, so depth does not stretch it.
 */
#include "game/mechanisms/pipes/gofra/Corrugation.h"

#include <cmath>

#include "engine/core/math/Quaternion.h"
#include "game/core/utils/Utils.h"

namespace {

float PlaneDistance(engine::Vector3 a, engine::Vector3 b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace

void Corrugation::Start() {
    const engine::GameObject* attach = Attach.Get();
    const engine::Transform* scaled = ScaleTransform.Get();
    if (!attach || !scaled) return;
    Dif = PlaneDistance(scaled->Position(), attach->GetTransform().Position());
    DifNormal = scaled->LocalScale().z;
}

void Corrugation::LateUpdate() {
    const engine::GameObject* attach = Attach.Get();
    if (!attach) return;
    const engine::Transform& target = attach->GetTransform();
    if (engine::Transform* turned = RotateTransform.Get()) Utils::RotateZ(*turned, target.Position());
    if (engine::GameObject* follower = Fallow.Get()) {
        engine::Transform& own = follower->GetTransform();
        own.SetRotation(engine::Quaternion::FromToRotation(engine::Vector3::Up(), target.Up()));
        // Placed past the target on the line from this object: from (0,0) to (0,4) with Offset 0.5
        // gives (0,4.5).
        own.SetPosition(target.Position() + (target.Position() - GetTransform().Position()).Normalized() * Offset);
    }
    // A bellows laid with no length has nothing to scale against.
    engine::Transform* scaled = ScaleTransform.Get();
    if (!scaled || Dif <= 0) return;
    const engine::Vector3 scale = scaled->LocalScale();
    // With Dif 2, DifNormal 1 and a current distance of 3, z becomes 1.5 + OffsetSize.
    scaled->SetLocalScale(
        {scale.x, scale.y, PlaneDistance(scaled->Position(), target.Position()) / Dif * DifNormal + OffsetSize});
}

#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Vector3.h"
#include "engine/physics/Rigidbody.h"

/// What ropes and rope sticks share: their parts in chain order, the spacing rule over the
/// parts' bodies (parts without a body are skipped), and their own attachers.
namespace RopeChain {

/// A part farther than `spacing` + 1 from the one before is put exactly `spacing` from it,
/// on the line toward where it was, and stopped; nearer parts are left alone.
template <class Part>
void FixDistance(const std::vector<engine::Ref<Part>>& parts, float spacing) {
    for (size_t i = 1; i < parts.size(); ++i) {
        engine::Rigidbody* before = parts[i - 1] ? parts[i - 1]->Rigid() : nullptr;
        engine::Rigidbody* part = parts[i] ? parts[i]->Rigid() : nullptr;
        if (!before || !part) continue;
        const engine::Vector3 from = before->Position();
        const engine::Vector3 offset = part->Position() - from;
        const float distance = offset.Magnitude();
        if (distance <= spacing + 1) continue;
        part->SetPosition(from + offset / distance * spacing);
        part->SetVelocity({});
    }
}

/// The sum of the distances between neighbouring parts.
template <class Part>
float Length(const std::vector<engine::Ref<Part>>& parts) {
    float length = 0;
    for (size_t i = 1; i < parts.size(); ++i)
        if (parts[i - 1] && parts[i])
            length +=
                engine::Vector3::Distance(parts[i - 1]->GetTransform().Position(), parts[i]->GetTransform().Position());
    return length;
}

/// The `Part` on each child of `parent` that has one, in child order.
template <class Part>
void Collect(const engine::Transform* parent, std::vector<engine::Ref<Part>>& out) {
    out.clear();
    if (!parent) return;
    for (const engine::Transform* child : parent->Children())
        if (Part* part = child->GetGameObject().template GetComponent<Part>()) out.emplace_back(part);
}

/// Every `Attacher` below `parent` stops accepting places of kind `kind`: a chain's own
/// attachers never hang on the chain.
template <class Attacher, class Kind>
void IgnoreOwnSegments(const engine::Transform* parent, Kind kind) {
    if (!parent) return;
    std::vector<Attacher*> attachers;
    parent->GetGameObject().GetComponentsInChildren(attachers, true);
    for (Attacher* attacher : attachers) attacher->AddIgnoreAttach(kind);
}

}  // namespace RopeChain

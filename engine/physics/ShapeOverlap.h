#pragma once

// Overlap tests between Bullet shapes that build no contact points. Private to engine/physics.

#include <btBulletDynamicsCommon.h>

namespace engine::physics_detail {

/// Hears each overlapping pair of parts: the child index of a compound side, -1 for a shape
/// that is not compound.
class OverlapSink {
public:
    virtual void Found(int childA, int childB) = 0;

protected:
    ~OverlapSink() = default;
};

/// Whether the shapes touch or cross where a contact point of depth zero or more would be found,
/// each pair of touching parts told to `sink`. False when the pair is beyond these tests (a
/// triangle mesh against a triangle mesh, compounds inside compounds): ask the narrow phase.
bool FindOverlaps(const btCollisionShape& a, const btTransform& poseA, const btCollisionShape& b,
                  const btTransform& poseB, OverlapSink& sink);

}  // namespace engine::physics_detail

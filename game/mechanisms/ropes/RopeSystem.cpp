/*
 * Gathers the parts on waking and configures that list on start, so the collection has to come
 * first. Length and spacing correction work on the same list, in child order.
 */
#include "game/mechanisms/ropes/RopeSystem.h"

#include "game/mechanisms/input/AttachPlaceV2.h"
#include "game/mechanisms/input/AttacherV2.h"
#include "game/mechanisms/input/DragHandler.h"
#include "game/mechanisms/ropes/PathCreator.h"
#include "game/mechanisms/ropes/RopeChain.h"
#include "game/mechanisms/ropes/RopePart.h"

void RopeSystem::Awake() {
    RopeChain::Collect(parentObject.Get(), parts);
    RopeChain::IgnoreOwnSegments<AttacherV2>(parentObject.Get(), AttachType::RopeSegment);
}

void RopeSystem::Start() {
    for (const engine::Ref<RopePart>& part : parts) {
        if (!part) continue;
        if (engine::Rigidbody* body = part->Rigid()) body->SetUseGravity(false);
        if (DragHandler* drag = part->Drag()) drag->Speed = Speed;
        if (AttachPlaceV2* place = part->AttachPlace()) place->SetEnable(_enableCatchByRopeSegments, false);
    }
}

void RopeSystem::FixDistance() {
    // At a spacing of 0.4 the limit is 1.4: a part 1.3 from the one before stays, while one 2 away
    // is put at 0.4.
    if (pathCreator) RopeChain::FixDistance(parts, pathCreator->path.distance);
}

float RopeSystem::GetLength() const { return RopeChain::Length(parts); }

/*
 * Gathers the segments on waking, then sets them up on start and corrects their spacing from that
 * same list. Segments put under the parent after waking are not picked up.
 */
#include "game/mechanisms/ropes/RopeStickSystem.h"

#include "game/mechanisms/input/Attacher.h"
#include "game/mechanisms/ropes/PathCreator.h"
#include "game/mechanisms/ropes/RopeChain.h"
#include "game/mechanisms/ropes/RopeStickSegment.h"

void RopeStickSystem::Awake() {
    RopeChain::Collect(parentObject.Get(), parts);
    RopeChain::IgnoreOwnSegments<Attacher>(parentObject.Get(), AttachType::RopeSegment);
}

void RopeStickSystem::Start() {
    for (const engine::Ref<RopeStickSegment>& part : parts)
        if (part) part->ReInit(Speed, _enableCatchByRopeSegments);
}

void RopeStickSystem::FixDistance() {
    // Without a path creator there is no spacing to keep, so nothing moves.
    if (pathCreator) RopeChain::FixDistance(parts, pathCreator->path.distance);
}

float RopeStickSystem::GetLength() const { return RopeChain::Length(parts); }

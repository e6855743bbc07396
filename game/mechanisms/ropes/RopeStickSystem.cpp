#include "game/mechanisms/ropes/RopeStickSystem.h"

#include "game/mechanisms/input/Attacher.h"
#include "game/mechanisms/ropes/Chain.h"
#include "game/mechanisms/ropes/PathCreator.h"
#include "game/mechanisms/ropes/RopeStickSegment.h"

void RopeStickSystem::Awake() {
    Chain::Collect(parentObject.Get(), parts);
    Chain::IgnoreOwnSegments<Attacher>(parentObject.Get(), AttachType::RopeSegment);
}

void RopeStickSystem::Start() {
    for (const engine::Ref<RopeStickSegment>& part : parts)
        if (part) part->ReInit(Speed, _enableCatchByRopeSegments);
}

void RopeStickSystem::FixDistance() {
    if (pathCreator) Chain::FixDistance(parts, pathCreator->path.distance);
}

float RopeStickSystem::GetLength() const { return Chain::Length(parts); }

/*
 * Attaches this object's attacher to a chosen part of a worm, once, after a short delay, and then
 * removes this component.
 */
#include "game/actors/worm/AttacherToWormInitializer.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/actors/worm/GameSceneWorm.h"
#include "game/actors/worm/GameSceneWormPart.h"
#include "game/mechanisms/input/AttacherV2.h"

// The worm builds its segments in its own start; a moment later they are all there.
void AttacherToWormInitializer::Start() {
    Invoke("Initialize", 0.1f, [this] { Initialize(); });
}

void AttacherToWormInitializer::Initialize() {
    if (GameSceneWorm* worm = Worm.Get()) {
        const auto& parts = worm->Parts();
        // Segment counts from 0, so a worm of 6 parts accepts 0 to 5.
        if (Segment < 0 || Segment >= static_cast<int>(parts.size())) {
            engine::Log::Error("Not enough segments");
            return;
        }
        GameSceneWormPart* part = parts[static_cast<size_t>(Segment)].Get();
        auto* attacher = GetComponent<AttacherV2>();
        if (part && attacher) attacher->TryAttach(part->AttachPlace(), true);
    }
    // Only this component is destroyed; the object and its attacher stay.
    engine::Destroy(this);
}

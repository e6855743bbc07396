#include "game/mechanisms/ropes/AttacherToRopeInitializer.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/mechanisms/input/AttachPlaceV2.h"
#include "game/mechanisms/input/AttacherV2.h"
#include "game/mechanisms/ropes/RopePart.h"
#include "game/mechanisms/ropes/RopeSystem.h"

// The rope collects its parts in its own start; a moment later they are all there.
void AttacherToRopeInitializer::Start() {
    Invoke("Initialize", 0.1f, [this] { Initialize(); });
}

void AttacherToRopeInitializer::Initialize() {
    if (RopeSystem* rope = Rope.Get()) {
        const auto& parts = rope->Parts();
        if (Segment < 0 || Segment >= static_cast<int>(parts.size())) {
            engine::Log::Error("Not enough segments");
            return;
        }
        // From the place's side only: the attacher records nothing and stays free for one other place.
        RopePart* part = parts[static_cast<size_t>(Segment)].Get();
        AttachPlaceV2* place = part ? part->AttachPlace() : nullptr;
        if (auto* attacher = GetComponent<AttacherV2>(); place && attacher) place->Attach(attacher, true);
    }
    engine::Destroy(this);
}

/*
 * Forces one join at Start, past a disabled place too, then destroys itself whatever the outcome.
 */
#include "game/mechanisms/input/AttacherInitializer.h"

#include "engine/core/World.h"
#include "game/mechanisms/input/AttacherV2.h"

void AttacherInitializer::Start() {
    if (AttachPlaceV2* place = AttachPlace.Get())
        if (auto* attacher = GetComponent<AttacherV2>()) attacher->TryAttach(place, true);
    engine::Destroy(this);
}

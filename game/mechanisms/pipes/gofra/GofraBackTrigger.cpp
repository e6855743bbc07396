/*
 * Finds the segment among the parents of the collider that crosses the trigger and reports true on
 * entry, false on exit; other colliders are ignored.
 */
#include "game/mechanisms/pipes/gofra/GofraBackTrigger.h"

#include "engine/core/GameObject.h"
#include "game/mechanisms/pipes/gofra/GofraSegment.h"

void GofraBackTrigger::OnTriggerEnter(engine::Collider& other) {
    if (GofraSegment* segment = other.GetGameObject().GetComponentInParent<GofraSegment>()) segment->SetStatic(true);
}

void GofraBackTrigger::OnTriggerExit(engine::Collider& other) {
    if (GofraSegment* segment = other.GetGameObject().GetComponentInParent<GofraSegment>()) segment->SetStatic(false);
}

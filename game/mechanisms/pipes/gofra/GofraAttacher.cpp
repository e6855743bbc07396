/*
 * Links the tube's input to its snapping. A drag end, or the delayed first look after Start,
 * searches for pipe ends around this object and hands the nearest usable one to
 * GofraSystem::Attach; a click calls DeAttach. When nothing suitable is found, the tube's state is
 * left as it was.
 */
#include "game/mechanisms/pipes/gofra/GofraAttacher.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "game/mechanisms/input/ClickHandlerV2.h"
#include "game/mechanisms/input/DragHandlerV2.h"
#include "game/mechanisms/pipes/PipeLink.h"
#include "game/mechanisms/pipes/gofra/GofraSegment.h"
#include "game/mechanisms/pipes/gofra/GofraSystem.h"

void GofraAttacher::Start() {
    // The listeners capture a Ref instead of `this`, so they can test that the object still exists
    // before calling it.
    const engine::Ref<GofraAttacher> self(this);
    if (DragHandlerV2* drag = _dragHandler.Get())
        drag->OnDragEventEnd.AddListener([self] {
            if (self) self->OnDragEnd();
        });
    if (ClickHandlerV2* click = _clickHandler.Get())
        click->OnClickEvent.AddListener([self] {
            if (self) self->OnClick();
        });
    if (const GofraSystem* system = _system.Get()) _segment.Reset(system->GetLastSegment());
    StartRoutine(FirstLook());
}

engine::Routine GofraAttacher::FirstLook() {
    // A tube laid at a free end starts snapped.
    co_await engine::NextFrame();
    co_await engine::WaitForSeconds(FirstLookDelay);
    GetCloses();
}

void GofraAttacher::OnDragEnd() { GetCloses(); }

void GofraAttacher::OnClick() {
    if (GofraSystem* system = _system.Get()) system->DeAttach(_segment.Get());
}

void GofraAttacher::GetCloses() {
    GofraSystem* system = _system.Get();
    if (!system) return;
    const engine::Vector3 at = GetTransform().Position();
    engine::Physics::OverlapSphere(at, _overLapRadius, _found);
    PipeLink* nearest = nullptr;
    float best = 0;
    for (engine::Collider* collider : _found) {
        PipeLink* link = collider ? collider->GetGameObject().GetComponent<PipeLink>() : nullptr;
        // The tube's upper link is placed at its last ring, so without this test it could win as
        // the nearest end.
        if (!link || system->IsSelfLink(link)) continue;
        const PipeLink* partner = link->Connected();
        if (partner && partner != _link.Get()) continue;
        const float distance = engine::Vector3::Distance(link->GetTransform().Position(), at);
        // The first candidate is taken whatever its distance; on a tie the earlier one stays.
        if (!nearest || distance < best) {
            nearest = link;
            best = distance;
        }
    }
    // Drops the collider pointers so that none outlive this search.
    _found.clear();
    if (nearest) system->Attach(_segment.Get(), nearest);
}

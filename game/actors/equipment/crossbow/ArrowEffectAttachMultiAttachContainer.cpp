/*
 * Relays one grip's catch to whoever listens on the container, after switching off both the grip
 * and the caught place.
 */
#include "game/actors/equipment/crossbow/ArrowEffectAttachMultiAttachContainer.h"

#include "game/mechanisms/input/AttachPlaceV2.h"
#include "game/mechanisms/input/AttacherV2.h"

void ArrowEffectAttachMultiAttachContainer::Start() {
    if (AttacherV2* attacher = _attacher.Get())
        _attachToken = attacher->OnAttachEvent.AddListener([this] { OnGripAttached(); });
}

void ArrowEffectAttachMultiAttachContainer::OnDestroy() {
    if (AttacherV2* attacher = _attacher.Get()) attacher->OnAttachEvent.RemoveListener(_attachToken);
}

void ArrowEffectAttachMultiAttachContainer::OnGripAttached() {
    AttacherV2* attacher = _attacher.Get();
    if (!attacher) return;
    // Has to come before the event: its listener arms the next grip, and this one should be off by
    // then.
    attacher->SetEnable(false, false);
    if (AttachPlaceV2* place = attacher->AttachPlace()) place->SetEnable(false, true);
    OnAttachEvent.Invoke();
}

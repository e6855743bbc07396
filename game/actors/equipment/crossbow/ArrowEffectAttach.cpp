/*
 * Arms and disarms a single grip through its attacher, and plays a random hit sound when the catch
 * belongs to a worm part. The attach listener captures this effect, so OnDestroy removes it by the
 * token stored in Start.
 */
#include "game/actors/equipment/crossbow/ArrowEffectAttach.h"

#include "game/actors/worm/GameSceneWormPart.h"
#include "game/core/audio/AudioManager.h"
#include "game/mechanisms/input/AttachPlaceV2.h"
#include "game/mechanisms/input/AttacherV2.h"

void ArrowEffectAttach::Start() {
    if (AttacherV2* attacher = _attacher.Get())
        _attachToken = attacher->OnAttachEvent.AddListener([this] { OnAttach(); });
}

void ArrowEffectAttach::OnDestroy() {
    if (AttacherV2* attacher = _attacher.Get()) attacher->OnAttachEvent.RemoveListener(_attachToken);
}

void ArrowEffectAttach::OnAttach() {
    const AttacherV2* attacher = _attacher.Get();
    const AttachPlaceV2* place = attacher ? attacher->AttachPlace() : nullptr;
    const engine::GameObject* owner = place ? place->Owner() : nullptr;
    // Other catches still hold; they just make no sound here.
    if (!owner || !owner->GetComponent<GameSceneWormPart>()) return;
    if (AudioManager* audio = Manager<AudioManager>::Instance())
        audio->PlayOneShotRandom({"pg_arrow_hit_1", "pg_arrow_hit_2"});
}

bool ArrowEffectAttach::HasAttachedObject() const {
    const AttacherV2* attacher = _attacher.Get();
    return attacher && attacher->IsAttached();
}

void ArrowEffectAttach::Activate() {
    AttacherV2* attacher = _attacher.Get();
    if (!attacher) return;
    attacher->SetEnable(true, false);
    // Clears a catch left from before, so that the grip starts the shot empty.
    attacher->DeAttach();
}

void ArrowEffectAttach::Deactivate() {
    AttacherV2* attacher = _attacher.Get();
    // With _noRelease set nothing changes at all: the grip stays on and keeps its catch until the
    // next Activate.
    if (_noRelease || !attacher) return;
    attacher->SetEnable(false, true);
    attacher->DeAttach();
}

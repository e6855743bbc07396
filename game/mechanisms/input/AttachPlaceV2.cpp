#include "game/mechanisms/input/AttachPlaceV2.h"

#include <algorithm>

#include "engine/core/World.h"
#include "game/mechanisms/input/AttacherV2.h"
#include "game/mechanisms/input/Interaction.h"
#include "game/mechanisms/input/NearestToTouch.h"

void AttachPlaceV2::Awake() {
    IsEnable = true;
    if (!_owner) _owner.Reset(&GetGameObject());
    if (!_rigid) _rigid.Reset(GetComponent<engine::Rigidbody>());
    if (!_attachPoint) _attachPoint.Reset(&GetTransform());
    if (_isSolid && _rigid) _rigid->SetConstraints(engine::RigidbodyConstraints::FreezeAll);
}

bool AttachPlaceV2::Holds(const AttacherV2* attacher) const {
    return std::any_of(AttachList.begin(), AttachList.end(),
                       [&](const AttachBody& body) { return body.Attacher.Get() == attacher; });
}

bool AttachPlaceV2::Attach(AttacherV2* attacher, bool force) {
    if (!attacher || (!IsEnable && !force)) return false;
    if (Holds(attacher)) return true;
    engine::Transform* point = _attachPoint.Get();
    if (!point) return false;
    engine::Rigidbody* connected = attacher->AttachPoint();
    if (_wrapPosition && connected) connected->SetPosition(point->Position());
    auto* joint = point->GetGameObject().AddComponent<engine::CharacterJoint>();
    if (!joint) return false;
    AttachBody body{joint, attacher};
    attacher->PreAttach(this);
    engine::SoftJointLimit swing = joint->Swing2Limit();
    swing.limit = 180;
    swing.bounciness = 0;
    swing.contactDistance = 0;
    joint->SetSwing2Limit(swing);
    joint->SetAutoConfigureConnectedAnchor(false);
    joint->SetConnectedAnchor({});
    joint->SetConnectedBody(connected);
    OnAttachEvent.Invoke();
    AttachList.push_back(std::move(body));
    return true;
}

void AttachPlaceV2::RemoveBody(AttacherV2* attacher) {
    for (auto it = AttachList.begin(); it != AttachList.end(); ++it)
        if (it->Attacher.Get() == attacher) {
            if (engine::CharacterJoint* joint = it->Joint.Get()) engine::Destroy(joint);
            AttachList.erase(it);
            return;
        }
}

void AttachPlaceV2::DeAttach(AttacherV2* attacher) {
    if (!_canDetach || !attacher || !Holds(attacher)) return;
    // An attacher that holds this place and may not let go keeps its record and joint: dropping
    // them would leave it attached to nothing, never to attach or be clicked free again.
    if (!attacher->CanDetach() && attacher->AttachPlace() == this) return;
    RemoveBody(attacher);
    // An attacher that holds this place announces the place's detach itself.
    const bool announcedByAttacher = attacher->CanDetach() && attacher->AttachPlace() == this;
    const engine::Ref<AttachPlaceV2> self(this);
    attacher->DeAttach();
    if (self && !announcedByAttacher) OnDeAttachEvent.Invoke();
}

void AttachPlaceV2::DeAttachAll() {
    _scratch = AttachList;
    for (const AttachBody& body : _scratch)
        if (AttacherV2* attacher = body.Attacher.Get()) attacher->DeAttach();
    // An attacher that holds this place and may not let go stays, record and joint, as in
    // DeAttach. The joints of the others left listed (joined from this side only) would hold
    // them with no record left to free them.
    std::erase_if(AttachList, [this](const AttachBody& body) {
        const AttacherV2* attacher = body.Attacher.Get();
        if (attacher && attacher->AttachPlace() == this) return false;
        if (engine::CharacterJoint* joint = body.Joint.Get()) engine::Destroy(joint);
        return true;
    });
    _scratch.clear();
}

void AttachPlaceV2::SetEnable(bool enable, bool saveAttach) {
    IsEnable = enable;
    if (!enable && !saveAttach) DeAttachAll();
    if (Interaction* sensor = _interaction.Get()) sensor->SetEnable(enable);
}

void AttachPlaceV2::TryDownClick() {
    AttacherV2* nearest = NearestToTouch(GetTransform().Position(), AttachList,
                                         [](const AttachBody& body) { return body.Attacher.Get(); });
    if (nearest) DeAttach(nearest);
}

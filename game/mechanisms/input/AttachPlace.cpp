/*
 * Joins attachers to a place with physics joints and records each joined one in AttachList. Attach
 * either joins at once or starts a tween kept in _approaches, whose completion joins through
 * OnMovedFinished. DeAttach and DeAttachAll also tell the attacher to let go, while RemoveBody
 * clears just this side's record, joint and approach. Attachers are held by reference because they
 * may be destroyed while a move is running.
 */
#include "game/mechanisms/input/AttachPlace.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/physics/FixedJoint.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "game/core/utils/Utils.h"
#include "game/mechanisms/input/Attacher.h"
#include "game/mechanisms/input/Interaction.h"
#include "game/mechanisms/input/NearestToTouch.h"

using engine::Vector3;

// References left unset in the scene fall back to this object. The sample joint only supplies
// limits to copy, so its object is switched off.
void AttachPlace::Awake() {
    if (!_owner) _owner.Reset(&GetGameObject());
    if (!_rigid) _rigid.Reset(GetComponent<engine::Rigidbody>());
    if (!AttachPoint) AttachPoint.Reset(&GetTransform());
    AttachList.clear();
    if (SampleJoint) SampleJoint->GetGameObject().SetActive(false);
    if (IsSolid) Freeze();
}

void AttachPlace::Freeze() {
    if (_rigid) _rigid->SetConstraints(engine::RigidbodyConstraints::FreezeAll);
}

void AttachPlace::Rotate(engine::Transform& t, const Vector3& target) { Utils::RotateReverseZ(t, target); }

bool AttachPlace::Holds(const Attacher* attacher) const {
    return std::any_of(AttachList.begin(), AttachList.end(),
                       [&](const AttachBody& body) { return body.Attacher_.Get() == attacher; });
}

bool AttachPlace::IsApproaching(const Attacher* attacher) const {
    // The tween must still be active too: a leftover record of an ended move does not count.
    return std::any_of(_approaches.begin(), _approaches.end(),
                       [&](const Approach& a) { return a.Attacher_.Get() == attacher && a.Move.IsActive(); });
}

engine::Joint* AttachPlace::AddJoint(Attacher* o, bool keepAutomaticAnchor) {
    engine::Joint* joint = IsSolid
                               ? static_cast<engine::Joint*>(GetGameObject().AddComponent<engine::FixedJoint>())
                               : static_cast<engine::Joint*>(GetGameObject().AddComponent<engine::CharacterJoint>());
    // A zero connected anchor ties the joint to the origin of the attacher's body; the automatic
    // one keeps the offset the two have when joined.
    if (!keepAutomaticAnchor) {
        joint->SetAutoConfigureConnectedAnchor(false);
        joint->SetConnectedAnchor({});
    }
    engine::Transform* point = o->AttachPoint.Get();
    joint->SetConnectedBody(point ? point->GetGameObject().GetComponent<engine::Rigidbody>() : nullptr);
    return joint;
}

bool AttachPlace::Attach(Attacher* o, bool force, bool isAutoConfigure) {
    // Force overrides Static and a disabled place, but not a missing attach point below.
    if (!o || ((Static || !IsEnabl) && !force)) return false;
    // Already joined counts as success, with no second joint and no further OnAttach.
    if (Holds(o)) return true;
    engine::Transform* own = AttachPoint.Get();
    engine::Transform* theirs = o->AttachPoint.Get();
    if (!own || !theirs) return false;
    if (WrapPosition) theirs->SetPosition(own->Position());
    if (SmoothMove) {
        Rotate(o->GetTransform(), own->Position());
        // The object must stop short by its distance to its own attach point. With the place at y
        // 10, the object at y 1 and its point at y 4, c is 3 and the object moves to y 7, which
        // brings the point to 10.
        const Vector3 d = (own->Position() - theirs->Position()).Normalized();
        const float c = Vector3::Distance(o->GetTransform().Position(), theirs->Position());
        // Another approach of the same attacher replaces the one under way: one joint at the end.
        EndApproach(o);
        const engine::Ref<AttachPlace> self(this);
        const engine::Ref<Attacher> attacher(o);
        engine::TweenHandle move = engine::Tweens::Move(o->GetTransform(), own->Position() - d * c, ApproachSeconds)
                                       .SetEase(engine::Ease::OutSine)
                                       .OnComplete([self, attacher] {
                                           if (self && attacher) self->OnMovedFinished(attacher.Get());
                                       });
        _approaches.push_back({attacher, move});
        return true;
    }
    auto* joint = AddJoint(o, WrapPosition || isAutoConfigure);
    if (auto* character = dynamic_cast<engine::CharacterJoint*>(joint)) {
        engine::SoftJointLimit swing = character->Swing2Limit();
        swing.limit = 180;
        character->SetSwing2Limit(swing);
    }
    AttachBody body{engine::Ref<engine::Joint>(joint), engine::Ref<Attacher>(o)};
    // Callbacks run before the record is added, so Holds still answers false for this attacher
    // inside them.
    OnAttach.Invoke();
    AttachList.push_back(std::move(body));
    return true;
}

void AttachPlace::OnMovedFinished(Attacher* o) {
    std::erase_if(_approaches, [&](const Approach& a) { return !a.Attacher_ || a.Attacher_.Get() == o; });
    // The attacher may have been joined another way during the move; a second joint would outlast
    // the removal of one record.
    if (Holds(o)) return;
    engine::Joint* joint = AddJoint(o, WrapPosition);
    if (auto* character = dynamic_cast<engine::CharacterJoint*>(joint)) {
        if (const engine::CharacterJoint* sample = SampleJoint.Get()) {
            character->SetHighTwistLimit(sample->HighTwistLimit());
            character->SetLowTwistLimit(sample->LowTwistLimit());
            character->SetSwing1Limit(sample->Swing1Limit());
            character->SetSwing2Limit(sample->Swing2Limit());
        } else {
            // Without a sample, twist and the first swing get zero limits and only the second
            // swing is left wide.
            character->SetHighTwistLimit({});
            character->SetLowTwistLimit({});
            character->SetSwing1Limit({});
            character->SetSwing2Limit({180, 0, 0});
        }
    }
    AttachBody body{engine::Ref<engine::Joint>(joint), engine::Ref<Attacher>(o)};
    OnAttach.Invoke();
    AttachList.push_back(std::move(body));
}

// Kills the move before dropping its record, so that its completion cannot join the attacher
// later. Records of destroyed attachers go as well.
void AttachPlace::EndApproach(const Attacher* attacher) {
    for (Approach& a : _approaches)
        if (a.Attacher_.Get() == attacher) a.Move.Kill();
    std::erase_if(_approaches, [&](const Approach& a) { return !a.Attacher_ || a.Attacher_.Get() == attacher; });
}

// Works for an attacher that is joined, approaching or neither. Stopping at the first match is
// enough because both joining paths check Holds first.
void AttachPlace::RemoveBody(Attacher* attacher) {
    EndApproach(attacher);
    for (auto it = AttachList.begin(); it != AttachList.end(); ++it)
        if (it->Attacher_.Get() == attacher) {
            if (engine::Joint* joint = it->Joint.Get()) engine::Destroy(joint);
            AttachList.erase(it);
            return;
        }
}

void AttachPlace::DeAttach(Attacher* attacher, bool withDown) {
    if (!attacher || !Holds(attacher)) return;
    // Removed before the attacher is told, so a call back into this place finds nothing held and
    // ends there.
    RemoveBody(attacher);
    // An attacher that holds this place announces the place's detach itself.
    const bool announcedByAttacher = attacher->HeldPlace() == this;
    // Lets the last line notice if this place was destroyed while the attacher detached.
    const engine::Ref<AttachPlace> self(this);
    attacher->DeAttach(withDown);
    if (self && !announcedByAttacher) OnDeAttach.Invoke();
}

void AttachPlace::DeAttachAll() {
    // Loops over a copy, because a detaching attacher may erase its record from AttachList and
    // invalidate the iteration.
    _scratch = AttachList;
    for (const AttachBody& body : _scratch)
        if (Attacher* attacher = body.Attacher_.Get()) attacher->DeAttach(false);
    // A record its attacher did not remove would hold it with nothing left to free it.
    for (const AttachBody& body : AttachList)
        if (engine::Joint* joint = body.Joint.Get()) engine::Destroy(joint);
    AttachList.clear();
    _scratch.clear();
}

// Disabling refuses new unforced attachments; attachers already joined stay joined.
void AttachPlace::SetEnable(bool enable) {
    IsEnabl = enable;
    if (Interaction* sensor = _interaction.Get()) sensor->SetEnable(enable);
}

void AttachPlace::OnMouseDown() {
    Attacher* nearest = NearestToTouch(GetTransform().Position(), AttachList,
                                       [](const AttachBody& body) { return body.Attacher_.Get(); });
    // Passes withDown as true, unlike DeAttachAll, because here a press is under way that the
    // freed attacher can take over.
    if (nearest) DeAttach(nearest, true);
}

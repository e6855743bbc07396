#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/CallbackList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Rigidbody.h"
#include "game/mechanisms/input/AttachType.h"
#include "game/mechanisms/input/IClickable.h"

class AttacherV2;
class Interaction;

/// A place attachers join by a joint each: a pin at its attach point that leaves the attacher
/// free to turn about z. A click detaches the attacher nearest to the touch.
class AttachPlaceV2 : public engine::Behaviour, public IClickable {
public:
    struct AttachBody {
        engine::Ref<engine::CharacterJoint> Joint;
        engine::Ref<AttacherV2> Attacher;
    };

    void TryUpClick() override {}
    void TryDownClick() override;

    void Awake() override;

    /// Joins `attacher` (once: a second call makes no second joint). A disabled place refuses
    /// unless `force`.
    bool Attach(AttacherV2* attacher, bool force);
    void DeAttach(AttacherV2* attacher);
    /// Asks every attacher on the list to detach, then empties it; joints left behind by an
    /// attacher that did not detach go with the list.
    void DeAttachAll();
    /// Disabling without `saveAttach` detaches every attacher; the sensor follows.
    void SetEnable(bool enable, bool saveAttach);

    /// Drops the attacher's record and its joint, if it has one here.
    void RemoveBody(AttacherV2* attacher);
    bool Holds(const AttacherV2* attacher) const;

    engine::GameObject* Owner() const { return _owner.Get(); }
    AttachType GetAttachType() const { return _attachType; }
    engine::Transform* AttachPoint() const { return _attachPoint.Get(); }
    Interaction* GetInteraction() const { return _interaction.Get(); }
    bool CanDetach() const { return _canDetach; }
    void SetCanDetach(bool canDetach) { _canDetach = canDetach; }

    engine::CallbackList<> OnAttachEvent;
    engine::CallbackList<> OnDeAttachEvent;
    bool IsEnable = true;
    std::vector<AttachBody> AttachList;

    template <class V>
    void Fields(V& v) {
        v("OnAttachEvent", OnAttachEvent);
        v("OnDeAttachEvent", OnDeAttachEvent);
        v("_owner", _owner);
        v("_attachType", _attachType);
        v("_rigid", _rigid);
        v("_interaction", _interaction);
        v("_attachPoint", _attachPoint);
        v("_isSolid", _isSolid);
        v("_wrapPosition", _wrapPosition);
        v("_canDetach", _canDetach);
    }

private:
    engine::Ref<engine::GameObject> _owner;
    AttachType _attachType = AttachType::All;
    engine::Ref<engine::Rigidbody> _rigid;
    engine::Ref<Interaction> _interaction;
    engine::Ref<engine::Transform> _attachPoint;
    bool _isSolid = false;
    bool _wrapPosition = false;
    bool _canDetach = true;
    std::vector<AttachBody> _scratch;
};

#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/CallbackList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/input/IPointerColliderHandler.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/TweenHandle.h"
#include "game/mechanisms/input/AttachType.h"

class Attacher;
class Interaction;

/// The first-generation attach place: joins attachers by a fixed joint (solid places) or a
/// character joint, optionally after moving the attacher into place; static places join only
/// when forced. A press on it frees the attacher nearest to the touch and drags it.
class AttachPlace : public engine::Behaviour, public engine::IPointerColliderHandler {
public:
    struct AttachBody {
        engine::Ref<engine::Joint> Joint;
        engine::Ref<Attacher> Attacher_;
    };

    void Awake() override;
    void OnMouseDown() override;

    /// With `SmoothMove` it answers true at once and joins when the approach ends.
    bool Attach(Attacher* o, bool force, bool isAutoConfigure);
    void DeAttach(Attacher* attacher, bool withDown);
    /// Asks every attacher on the list to detach, then empties it.
    void DeAttachAll();
    /// The sensor follows.
    void SetEnable(bool enable);
    void Freeze();
    /// Turns `t` about z so that its −y axis faces `target`.
    void Rotate(engine::Transform& t, const engine::Vector3& target);

    /// Drops the attacher's record and joint and ends its approach, if it has them here.
    void RemoveBody(Attacher* attacher);
    bool Holds(const Attacher* attacher) const;
    bool IsApproaching(const Attacher* attacher) const;

    engine::GameObject* Owner() const { return _owner.Get(); }
    AttachType GetAttachType() const { return _attachType; }
    engine::Rigidbody* Rigid() const { return _rigid.Get(); }
    Interaction* GetInteraction() const { return _interaction.Get(); }

    engine::CallbackList<> OnAttach;
    engine::CallbackList<> OnDeAttach;
    bool IsSolid = false;
    bool WrapPosition = false;
    bool SmoothMove = false;
    bool Static = false;
    engine::Ref<engine::Transform> AttachPoint;
    engine::Ref<engine::CharacterJoint> SampleJoint;
    bool IsEnabl = true;
    std::vector<AttachBody> AttachList;

    static constexpr float ApproachSeconds = 0.25f;

    template <class V>
    void Fields(V& v) {
        v("_owner", _owner);
        v("_attachType", _attachType);
        v("_rigid", _rigid);
        v("_interaction", _interaction);
        v("OnAttach", OnAttach);
        v("OnDeAttach", OnDeAttach);
        v("IsSolid", IsSolid);
        v("WrapPosition", WrapPosition);
        v("SmoothMove", SmoothMove);
        v("Static", Static);
        v("AttachPoint", AttachPoint);
        v("SampleJoint", SampleJoint);
        v("IsEnabl", IsEnabl);
    }

private:
    struct Approach {
        engine::Ref<Attacher> Attacher_;
        engine::TweenHandle Move;
    };

    void OnMovedFinished(Attacher* o);
    /// A fixed joint on solid places, else a character joint, tied to `o`'s attach point body.
    engine::Joint* AddJoint(Attacher* o, bool keepAutomaticAnchor);
    void EndApproach(const Attacher* attacher);

    engine::Ref<engine::GameObject> _owner;
    AttachType _attachType = AttachType::All;
    engine::Ref<engine::Rigidbody> _rigid;
    engine::Ref<Interaction> _interaction;
    std::vector<Approach> _approaches;
    std::vector<AttachBody> _scratch;
};

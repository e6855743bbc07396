#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/CallbackList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/mechanisms/input/AttachType.h"

class AttachPlace;
class DragHandler;
class Interaction;

/// The first-generation attacher: dragged by a first-generation `DragHandler`, it joins the
/// nearest allowed place in contact when let go; a press on it while attached frees it and
/// drags it in the same press.
class Attacher : public engine::Behaviour {
public:
    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    /// The attacher's test, the place's side, then its own.
    bool TryAttach(AttachPlace* place, bool force, bool isAutoConfigure);
    bool Attach(AttachPlace* place, bool force, bool isAutoConfigure);
    /// `withDown` starts a drag on its handler once free.
    void DeAttach(bool withDown);
    /// Attaches to the nearest enabled place in contact that accepts.
    void CheckAttachPlaces();
    bool IsCanAttachPlace(const AttachPlace* place) const;
    void AddIgnoreAttach(AttachType kind);
    void SetState(bool enable) { _isEnable = enable; }
    /// The body's linear drag.
    void SetDrag(float drag);

    void OnClick();
    void OnDrag();
    void OnDragEnd();

    engine::GameObject* Owner() const { return _owner.Get(); }
    bool IsEnable() const { return _isEnable; }
    AttachPlace* HeldPlace() const { return AttachPlace_.Get(); }
    const std::vector<engine::Ref<AttachPlace>>& AttachPlaces() const { return AttachPlaces_; }

    AttacherType AttacherType_ = AttacherType::All;
    engine::Ref<engine::Transform> AttachPlacePointer;
    /// The transform whose object's body a place's joint connects to.
    engine::Ref<engine::Transform> AttachPoint;
    engine::CallbackList<> OnDragStartEvent;
    engine::CallbackList<> OnDragEvent;
    engine::CallbackList<> OnDragEndEvent;
    engine::CallbackList<> OnAttachEvent;
    engine::CallbackList<> OnDeAttachEvent;
    engine::Ref<DragHandler> Drag;
    engine::Ref<Interaction> Interaction_;
    engine::Ref<engine::Rigidbody> Rigid;
    bool AutoAttachCloses = false;
    bool DisableColliderAfterAttach = false;
    bool DisableAfterAttach = false;

    template <class V>
    void Fields(V& v) {
        v("_owner", _owner);
        v("AttacherType", AttacherType_);
        v("AttachPlacePointer", AttachPlacePointer);
        v("AttachPoint", AttachPoint);
        v("OnDragStartEvent", OnDragStartEvent);
        v("OnDragEvent", OnDragEvent);
        v("OnDragEndEvent", OnDragEndEvent);
        v("OnAttachEvent", OnAttachEvent);
        v("OnDeAttachEvent", OnDeAttachEvent);
        v("Drag", Drag);
        v("Interaction", Interaction_);
        v("Rigid", Rigid);
        v("AutoAttachCloses", AutoAttachCloses);
        v("DisableColliderAfterAttach", DisableColliderAfterAttach);
        v("DisableAfterAttach", DisableAfterAttach);
        v("_allowAttach", _allowAttach);
        v("_forbiddenAttach", _forbiddenAttach);
        v("_isEnable", _isEnable);
    }

private:
    void OnSensorEnter(Interaction* other);
    void OnSensorExit(Interaction* other);
    /// The place standing behind a sensor; logs a sensor without an owner.
    static AttachPlace* PlaceOf(Interaction* sensor);
    void SetColliderEnabled(bool enabled);

    engine::Ref<engine::GameObject> _owner;
    std::vector<engine::Ref<AttachPlace>> AttachPlaces_;
    engine::Ref<AttachPlace> AttachPlace_;
    engine::RigidbodyConstraints constrains = engine::RigidbodyConstraints::None;
    std::vector<AttachType> _allowAttach{AttachType::All};
    std::vector<AttachType> _forbiddenAttach;
    bool _isEnable = true;

    std::vector<AttachPlace*> _candidates;
    int _enterToken = 0, _exitToken = 0, _clickToken = 0, _dragToken = 0, _dragEndToken = 0;
};

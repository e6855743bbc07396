#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/CallbackList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/mechanisms/input/AttachType.h"

class AttachPlaceV2;
class ClickHandlerV2;
class DragHandlerV2;
class Interaction;

/// A movable body that joins one attach place at a time: on release over places in reach (the
/// nearest allowed one), by its own timed scan, or on request; a click on it detaches it.
class AttacherV2 : public engine::Behaviour {
public:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    bool IsCanAttachPlace(const AttachPlaceV2* place) const;
    /// Attach on request from outside: the attacher's test, the place's side, then its own.
    bool TryAttach(AttachPlaceV2* place, bool force);
    bool Attach(AttachPlaceV2* place, bool force);
    /// Attaches to the nearest enabled place in contact that accepts.
    void CheckAttachPlaces();
    /// The listed places that exist and are enabled, nearest to `from` first (ties keep the
    /// list's order), into `out`.
    void PlacesInReach(const engine::Vector3& from, std::vector<AttachPlaceV2*>& out) const;
    void DeAttach();
    /// Disabling with `withDetouch` also detaches.
    void SetEnable(bool enable, bool withDetouch);
    void AddIgnoreAttach(AttachType type);
    /// Called by the place while it builds the joint.
    void PreAttach(AttachPlaceV2* place);
    /// The body's linear drag (logged).
    void SetDrag(float drag);

    void OnClick();
    void OnDragStart();
    void OnDrag();
    void OnDragEnd();

    engine::GameObject* Owner() const { return _owner.Get(); }
    engine::Rigidbody* AttachPoint() const { return _attachPoint.Get(); }
    AttachPlaceV2* AttachPlace() const { return _attachPlace.Get(); }
    const std::vector<engine::Ref<AttachPlaceV2>>& AttachPlaces() const { return _attachPlaces; }
    bool IsAttached() const { return static_cast<bool>(_attachPlace); }
    bool CanDetach() const { return _canDetach; }
    DragHandlerV2* Drag() const { return _drag.Get(); }
    ClickHandlerV2* Click() const { return _click.Get(); }
    Interaction* GetInteraction() const { return _interaction.Get(); }
    AttacherType GetAttacherType() const { return _attacherType; }

    engine::CallbackList<> OnDragStartEvent;
    engine::CallbackList<> OnDragEvent;
    engine::CallbackList<> OnDragEndEvent;
    engine::CallbackList<> OnAttachEvent;
    engine::CallbackList<> OnDeAttachEvent;
    bool IsEnable = true;

    template <class V>
    void Fields(V& v) {
        v("OnDragStartEvent", OnDragStartEvent);
        v("OnDragEvent", OnDragEvent);
        v("OnDragEndEvent", OnDragEndEvent);
        v("OnAttachEvent", OnAttachEvent);
        v("OnDeAttachEvent", OnDeAttachEvent);
        v("_owner", _owner);
        v("_attacherType", _attacherType);
        v("_attachPoint", _attachPoint);
        v("_graphicAttachOffset", _graphicAttachOffset);
        v("_graphicAttach", _graphicAttach);
        v("_click", _click);
        v("_drag", _drag);
        v("_interaction", _interaction);
        v("_rigid", _rigid);
        v("_collider", _collider);
        v("_canDetach", _canDetach);
        v("_allowAttach", _allowAttach);
        v("_forbiddenAttach", _forbiddenAttach);
        v("_rotateToAttachPlace", _rotateToAttachPlace);
        v("_autoAttachCloses", _autoAttachCloses);
        v("_autoAttachClosesScanPeriod", _autoAttachClosesScanPeriod);
        v("_disableColliderAfterAttach", _disableColliderAfterAttach);
        v("_disableAfterAttach", _disableAfterAttach);
        v("_disableDragAfterAttach", _disableDragAfterAttach);
    }

private:
    engine::Routine Scan();
    void OnSensorEnter(Interaction* other);
    void OnSensorExit(Interaction* other);
    /// The place standing behind a sensor; logs a sensor without an owner.
    static AttachPlaceV2* PlaceOf(Interaction* sensor);

    engine::Ref<engine::GameObject> _owner;
    AttacherType _attacherType = AttacherType::All;
    engine::Ref<engine::Rigidbody> _attachPoint;
    float _graphicAttachOffset = 0.3f;
    engine::Ref<engine::Transform> _graphicAttach;
    engine::Ref<ClickHandlerV2> _click;
    engine::Ref<DragHandlerV2> _drag;
    engine::Ref<Interaction> _interaction;
    engine::Ref<engine::Rigidbody> _rigid;
    engine::Ref<engine::Collider> _collider;
    bool _canDetach = true;
    std::vector<AttachType> _allowAttach{AttachType::All};
    std::vector<AttachType> _forbiddenAttach;
    bool _rotateToAttachPlace = false;
    bool _autoAttachCloses = false;
    float _autoAttachClosesScanPeriod = 0.2f;
    bool _disableColliderAfterAttach = false;
    bool _disableAfterAttach = false;
    bool _disableDragAfterAttach = false;

    std::vector<engine::Ref<AttachPlaceV2>> _attachPlaces;
    engine::Ref<AttachPlaceV2> _attachPlace;
    engine::Vector3 _graphicPos;
    std::vector<AttachPlaceV2*> _candidates;
    int _enterToken = 0, _exitToken = 0, _clickToken = 0, _dragStartToken = 0, _dragToken = 0, _dragEndToken = 0;
};

/*
 * Keeps a body joined to one place at a time; the joint and its record live on the place's side,
 * and this side holds a handle to the place. Sensor events fill _attachPlaces, from which a drag's
 * end or the timed scan takes the nearest place that accepts, while a click or SetEnable can let
 * go. Joining calls into the place, which calls back PreAttach before it connects the joint.
 * Leaving has the place drop its record, then raises the place's detach event from here.
 */
#include "game/mechanisms/input/AttacherV2.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/math/Quaternion.h"
#include "game/core/utils/Utils.h"
#include "game/mechanisms/input/AttachPlaceV2.h"
#include "game/mechanisms/input/ClickHandlerV2.h"
#include "game/mechanisms/input/DragHandlerV2.h"
#include "game/mechanisms/input/Interaction.h"

void AttacherV2::Awake() {
    IsEnable = true;
    if (!_owner) _owner.Reset(&GetGameObject());
    if (Interaction* sensor = _interaction.Get()) {
        _enterToken = sensor->OnCollisionEnterEvent.AddListener([this](Interaction* other) { OnSensorEnter(other); });
        _exitToken = sensor->OnCollisionExitEvent.AddListener([this](Interaction* other) { OnSensorExit(other); });
    }
    // The resting position that FixedUpdate offsets from and returns to.
    if (_graphicAttach) _graphicPos = _graphicAttach->LocalPosition();
}

void AttacherV2::Start() {
    if (ClickHandlerV2* click = _click.Get()) _clickToken = click->OnClickEvent.AddListener([this] { OnClick(); });
    if (DragHandlerV2* drag = _drag.Get()) {
        _dragEndToken = drag->OnDragEventEnd.AddListener([this] { OnDragEnd(); });
        _dragStartToken = drag->OnDragEventStart.AddListener([this] { OnDragStart(); });
        _dragToken = drag->OnDragEvent.AddListener([this] { OnDrag(); });
    }
    StartRoutine(Scan());
}

void AttacherV2::OnDestroy() {
    if (ClickHandlerV2* click = _click.Get()) click->OnClickEvent.RemoveListener(_clickToken);
    if (DragHandlerV2* drag = _drag.Get()) {
        drag->OnDragEventEnd.RemoveListener(_dragEndToken);
        drag->OnDragEventStart.RemoveListener(_dragStartToken);
        drag->OnDragEvent.RemoveListener(_dragToken);
    }
    if (Interaction* sensor = _interaction.Get()) {
        sensor->OnCollisionEnterEvent.RemoveListener(_enterToken);
        sensor->OnCollisionExitEvent.RemoveListener(_exitToken);
    }
}

engine::Routine AttacherV2::Scan() {
    // Read once, so a period changed later doesn't affect the running scan. The wait comes first,
    // so the first search is one period after Start.
    const float period = _autoAttachClosesScanPeriod;
    while (true) {
        co_await engine::WaitForSeconds(period);
        if (IsEnable && _autoAttachCloses && !_attachPlace) CheckAttachPlaces();
    }
}

AttachPlaceV2* AttacherV2::PlaceOf(Interaction* sensor) {
    engine::GameObject* owner = sensor ? sensor->Owner() : nullptr;
    if (!owner) {
        engine::Log::Error("no owner" + (sensor ? sensor->GetGameObject().Name() : std::string()));
        return nullptr;
    }
    return owner->GetComponent<AttachPlaceV2>();
}

void AttacherV2::OnSensorEnter(Interaction* other) {
    AttachPlaceV2* place = PlaceOf(other);
    if (!place) return;
    const bool listed = std::any_of(_attachPlaces.begin(), _attachPlaces.end(),
                                    [&](const engine::Ref<AttachPlaceV2>& p) { return p == place; });
    if (!listed) _attachPlaces.emplace_back(place);
}

void AttacherV2::OnSensorExit(Interaction* other) {
    AttachPlaceV2* place = PlaceOf(other);
    if (!place) return;
    std::erase_if(_attachPlaces, [&](const engine::Ref<AttachPlaceV2>& p) { return p == place; });
}

// A held place makes this false for every place, itself included, which is why Attach tests for
// the held one first. A kind on both lists is refused.
bool AttacherV2::IsCanAttachPlace(const AttachPlaceV2* place) const {
    if (!place || !IsEnable || _attachPlace) return false;
    const AttachType kind = place->GetAttachType();
    const auto has = [](const std::vector<AttachType>& list, AttachType t) {
        return std::find(list.begin(), list.end(), t) != list.end();
    };
    return (has(_allowAttach, AttachType::All) || has(_allowAttach, kind)) && !has(_forbiddenAttach, kind);
}

void AttacherV2::PlacesInReach(const engine::Vector3& from, std::vector<AttachPlaceV2*>& out) const {
    out.clear();
    for (const engine::Ref<AttachPlaceV2>& place : _attachPlaces)
        if (place && place->IsEnable) out.push_back(place.Get());
    std::stable_sort(out.begin(), out.end(), [&](const AttachPlaceV2* a, const AttachPlaceV2* b) {
        return (a->GetTransform().Position() - from).SqrMagnitude() < (b->GetTransform().Position() - from).SqrMagnitude();
    });
}

void AttacherV2::CheckAttachPlaces() {
    PlacesInReach(GetTransform().Position(), _candidates);
    // Attaching runs callbacks that may change the lists: walk handles.
    for (size_t i = 0; i < _candidates.size(); ++i) {
        const engine::Ref<AttachPlaceV2> place(_candidates[i]);
        if (place && Attach(place.Get(), false)) return;
    }
}

bool AttacherV2::TryAttach(AttachPlaceV2* place, bool force) {
    // The place's Attach runs twice: the first call builds the joint, and the second, made inside
    // this class's Attach, finds the attacher on AttachList and returns true without another
    // joint. A place already held gives false here, where Attach gives true.
    return IsCanAttachPlace(place) && place->Attach(this, force) && Attach(place, force);
}

bool AttacherV2::Attach(AttachPlaceV2* place, bool force) {
    if (_attachPlace && _attachPlace == place) return true;
    // `force` gets past a disabled place, not past the attacher's own test. The place raises its
    // OnAttachEvent within this call, before _attachPlace is set, so IsAttached is still false for
    // its listeners.
    if (!IsCanAttachPlace(place) || !place->Attach(this, force)) return false;
    _attachPlace.Reset(place);
    if (DragHandlerV2* drag = _drag.Get()) drag->SetEnableDrag(false);
    OnAttachEvent.Invoke();
    if (_disableColliderAfterAttach && _collider) _collider->SetEnabled(false);
    if (_disableDragAfterAttach && _drag) _drag->SetEnable(false);
    if (_disableAfterAttach) IsEnable = false;
    return true;
}

void AttacherV2::DeAttach() {
    if (!_canDetach || !_attachPlace) return;
    // Kept because _attachPlace is cleared before the place's event: listeners of that event find
    // the attacher free, while those of OnDeAttachEvent still find it attached.
    const engine::Ref<AttachPlaceV2> place = _attachPlace;
    OnDeAttachEvent.Invoke();
    // When AttachPlaceV2::DeAttach led here, the record and joint are already dropped and this
    // finds nothing to remove.
    if (place) place->RemoveBody(this);
    _attachPlace.Reset();
    if (_disableColliderAfterAttach && _collider) _collider->SetEnabled(true);
    if (place) place->OnDeAttachEvent.Invoke();
}

void AttacherV2::SetEnable(bool enable, bool withDetouch) {
    IsEnable = enable;
    // DeAttach doesn't look at IsEnable, so clearing the flag first doesn't stop it; a false
    // _canDetach does.
    if (!enable && withDetouch) DeAttach();
}

void AttacherV2::AddIgnoreAttach(AttachType type) {
    if (std::find(_forbiddenAttach.begin(), _forbiddenAttach.end(), type) == _forbiddenAttach.end())
        _forbiddenAttach.push_back(type);
}

// The place calls this after making the joint but before connecting the body to it, so the turn is
// done before the two are pinned.
void AttacherV2::PreAttach(AttachPlaceV2* place) {
    if (!_rotateToAttachPlace || !place || !place->AttachPoint()) return;
    Utils::RotateReverseZ(GetTransform(), place->AttachPoint()->Position());
}

void AttacherV2::SetDrag(float drag) {
    engine::Rigidbody* body = _rigid.Get();
    if (!body) return;
    body->SetDrag(drag);
    engine::Log::Debug(body->Name() + ":" + std::to_string(drag));
}

void AttacherV2::OnClick() {
    if (IsEnable && IsAttached()) DeAttach();
}

void AttacherV2::OnDragStart() {
    if (IsEnable) OnDragStartEvent.Invoke();
}

void AttacherV2::OnDrag() {
    if (IsEnable) OnDragEvent.Invoke();
}

void AttacherV2::OnDragEnd() {
    if (!IsEnable) return;
    CheckAttachPlaces();
    OnDragEndEvent.Invoke();
}

void AttacherV2::FixedUpdate() {
    engine::Transform* graphic = _graphicAttach.Get();
    if (!graphic) return;
    if (!IsAttached() || !_attachPoint) {
        graphic->SetLocalPosition(_graphicPos);
        return;
    }
    engine::Transform* parent = graphic->Parent();
    const engine::Vector3 toParent = (parent ? parent->Position() : engine::Vector3()) - _attachPoint->Position();
    const float length = toParent.Magnitude();
    // A length near zero gives no direction: this avoids the division and leaves the graphic at
    // its resting position.
    const engine::Vector3 d = length < 1e-5f ? engine::Vector3() : toParent / length;
    // Starts from the resting position each step, so the shift doesn't add up. With nothing
    // rotated or scaled, the parent 2 units above the attach point and an offset of 0.3, d is (0,
    // 1, 0) and the graphic sits 0.3 below its resting position, toward the attach point.
    graphic->SetLocalPosition(_graphicPos - graphic->InverseTransformDirection(d) * _graphicAttachOffset);
}

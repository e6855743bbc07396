/*
 * Lets a dragged body join the nearest allowed place it touches and come free again. Sensor enter
 * and exit events keep a list of the places in contact. The end of a drag, or a physics step when
 * AutoAttachCloses is set, sorts the enabled ones by distance and tries them in turn until one
 * accepts. AttachPlace_ is the state the rest hangs on: while it is set, no other place is
 * accepted. Awake hooks the sensor, Start hooks the drag handler, and OnDestroy unhooks both by
 * the stored tokens.
 */
#include "game/mechanisms/input/Attacher.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "game/mechanisms/input/AttachPlace.h"
#include "game/mechanisms/input/DragHandler.h"
#include "game/mechanisms/input/Interaction.h"

void Attacher::Awake() {
    if (!_owner) _owner.Reset(&GetGameObject());
    // DeAttach puts these back after a solid place has frozen the body, so they have to be read
    // before the first join.
    if (Rigid) constrains = Rigid->Constraints();
    if (!AttachPoint) AttachPoint.Reset(&GetTransform());
    if (Interaction* sensor = Interaction_.Get()) {
        _enterToken = sensor->OnCollisionEnterEvent.AddListener([this](Interaction* other) { OnSensorEnter(other); });
        _exitToken = sensor->OnCollisionExitEvent.AddListener([this](Interaction* other) { OnSensorExit(other); });
    }
}

void Attacher::Start() {
    DragHandler* drag = Drag.Get();
    if (!drag) return;
    _clickToken = drag->OnClick.AddListener([this] { OnClick(); });
    _dragEndToken = drag->OnDragEventEnd.AddListener([this] { OnDragEnd(); });
    _dragToken = drag->OnDragEvent.AddListener([this] { OnDrag(); });
}

// The listeners capture `this`, so one left on a handler or sensor that outlives the attacher
// would call into a destroyed object.
void Attacher::OnDestroy() {
    if (DragHandler* drag = Drag.Get()) {
        drag->OnClick.RemoveListener(_clickToken);
        drag->OnDragEventEnd.RemoveListener(_dragEndToken);
        drag->OnDragEvent.RemoveListener(_dragToken);
    }
    if (Interaction* sensor = Interaction_.Get()) {
        sensor->OnCollisionEnterEvent.RemoveListener(_enterToken);
        sensor->OnCollisionExitEvent.RemoveListener(_exitToken);
    }
}

AttachPlace* Attacher::PlaceOf(Interaction* sensor) {
    engine::GameObject* owner = sensor ? sensor->Owner() : nullptr;
    if (!owner) {
        engine::Log::Error("no owner" + (sensor ? sensor->GetGameObject().Name() : std::string()));
        return nullptr;
    }
    return owner->GetComponent<AttachPlace>();
}

void Attacher::OnSensorEnter(Interaction* other) {
    AttachPlace* place = PlaceOf(other);
    if (!place) return;
    const bool listed = std::any_of(AttachPlaces_.begin(), AttachPlaces_.end(),
                                    [&](const engine::Ref<AttachPlace>& p) { return p == place; });
    if (!listed) AttachPlaces_.emplace_back(place);
}

void Attacher::OnSensorExit(Interaction* other) {
    AttachPlace* place = PlaceOf(other);
    if (!place) return;
    std::erase_if(AttachPlaces_, [&](const engine::Ref<AttachPlace>& p) { return p == place; });
}

// The held place passes before the other tests, even when the attacher is disabled. For the rest,
// forbidding beats allowing: with All allowed and Fish forbidden, a Weight place passes and a Fish
// place fails. All in the forbidden list blocks only places whose own kind is All.
bool Attacher::IsCanAttachPlace(const AttachPlace* place) const {
    if (!place) return false;
    if (AttachPlace_ == place) return true;
    const AttachType kind = place->GetAttachType();
    const auto has = [](const std::vector<AttachType>& list, AttachType t) {
        return std::find(list.begin(), list.end(), t) != list.end();
    };
    if (!(has(_allowAttach, AttachType::All) || has(_allowAttach, kind)) || has(_forbiddenAttach, kind) || !_isEnable)
        return false;
    return !AttachPlace_;
}

void Attacher::CheckAttachPlaces() {
    _candidates.clear();
    for (const engine::Ref<AttachPlace>& place : AttachPlaces_)
        if (place && place->IsEnabl) _candidates.push_back(place.Get());
    const engine::Vector3 from = GetTransform().Position();
    // Squared distances give the same order without a root: 3 and 4 units compare as 9 and 16.
    // Places equally far keep their order in the list.
    std::stable_sort(_candidates.begin(), _candidates.end(), [&](const AttachPlace* a, const AttachPlace* b) {
        return (a->GetTransform().Position() - from).SqrMagnitude() <
               (b->GetTransform().Position() - from).SqrMagnitude();
    });
    // Attaching runs callbacks that may change the lists: walk handles.
    for (size_t i = 0; i < _candidates.size(); ++i) {
        const engine::Ref<AttachPlace> place(_candidates[i]);
        if (place && Attach(place.Get(), false, false)) return;
    }
}

bool Attacher::TryAttach(AttachPlace* place, bool force, bool isAutoConfigure) {
    return IsCanAttachPlace(place) && place->Attach(this, force, isAutoConfigure) &&
           Attach(place, force, isAutoConfigure);
}

bool Attacher::Attach(AttachPlace* place, bool force, bool isAutoConfigure) {
    if (place && AttachPlace_ == place) return true;
    if (!IsCanAttachPlace(place)) return false;
    // The place's side goes first: if it refuses, AttachPlace_ stays empty and the drag handler
    // stays on.
    if (!place->Attach(this, force, isAutoConfigure)) {
        engine::Log::Debug(std::string("cant attach :") + (_isEnable ? "True" : "False"));
        return false;
    }
    // Set before the event, so that its listeners already see the new place through HeldPlace.
    AttachPlace_.Reset(place);
    if (DragHandler* drag = Drag.Get()) drag->SetEnable(false);
    OnAttachEvent.Invoke();
    if (DisableColliderAfterAttach) SetColliderEnabled(false);
    if (place->IsSolid && Rigid) Rigid->SetConstraints(engine::RigidbodyConstraints::FreezeAll);
    // From here OnClick no longer detaches and OnDragEnd does nothing. DeAttach leaves the flag
    // alone; SetState turns it on again.
    if (DisableAfterAttach) _isEnable = false;
    return true;
}

void Attacher::DeAttach(bool withDown) {
    // A copy, because AttachPlace_ is cleared below while the place is still needed for its own
    // event. It is tested again after listeners have run, since they may have destroyed the place.
    const engine::Ref<AttachPlace> place = AttachPlace_;
    if (!place) return;
    if (place->IsSolid && Rigid) Rigid->SetConstraints(constrains);
    OnDeAttachEvent.Invoke();
    // Also ends an approach under way, so that it never joins an attacher that is free.
    if (place) place->RemoveBody(this);
    AttachPlace_.Reset();
    DragHandler* drag = Drag.Get();
    if (drag) drag->SetEnable(true);
    if (DisableColliderAfterAttach) SetColliderEnabled(true);
    if (drag && withDown) {
        // Drags from where it stands, not toward an old target.
        if (drag->Rigid) drag->SetMovePosition(drag->Rigid->Position());
        drag->DragStart();
    }
    if (place) place->OnDeAttach.Invoke();
}

void Attacher::SetColliderEnabled(bool enabled) {
    if (auto* collider = GetComponent<engine::Collider>()) collider->SetEnabled(enabled);
}

void Attacher::AddIgnoreAttach(AttachType kind) {
    if (std::find(_forbiddenAttach.begin(), _forbiddenAttach.end(), kind) == _forbiddenAttach.end())
        _forbiddenAttach.push_back(kind);
}

void Attacher::SetDrag(float drag) {
    if (Rigid) Rigid->SetDrag(drag);
}

void Attacher::OnClick() {
    if (_isEnable && AttachPlace_) DeAttach(false);
    OnDragStartEvent.Invoke();
}

void Attacher::OnDrag() {
    if (_isEnable) OnDragEvent.Invoke();
}

void Attacher::OnDragEnd() {
    if (!_isEnable) return;
    // Runs before OnDragEndEvent, so its listeners can tell from HeldPlace whether the release
    // ended in a join. The event still fires if DisableAfterAttach has just cleared _isEnable.
    CheckAttachPlaces();
    OnDragEndEvent.Invoke();
}

void Attacher::Update() {
    engine::Transform* pointer = AttachPlacePointer.Get();
    if (!pointer) return;
    const AttachPlace* place = AttachPlace_.Get();
    pointer->SetPosition(place ? place->GetTransform().Position() : GetTransform().Position());
}

void Attacher::FixedUpdate() {
    if (AutoAttachCloses && !AttachPlace_ && _isEnable) CheckAttachPlaces();
}

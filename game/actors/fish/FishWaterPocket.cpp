/*
 * Runs a pocket whose grip catches while carried and lets go by rules once put down. Two flags
 * carry the state: _isAttachedPocket for being carried and _isCatchPocket for having a catch.
 * Update acts only when exactly one is set: carried and empty it looks for something to grip, put
 * down with a catch it waits for the fish to reach water.
 */
#include "game/actors/fish/FishWaterPocket.h"

#include "engine/core/Time.h"
#include "engine/physics/HingeJoint.h"
#include "game/actors/fish/Fish.h"
#include "game/mechanisms/input/AttachPlaceV2.h"
#include "game/mechanisms/input/AttacherV2.h"
#include "game/mechanisms/input/DragHandlerV2.h"

namespace {

// Null when there is no grip, nothing is gripped, or the gripped place belongs to no fish.
Fish* HeldFish(const AttacherV2* grip) {
    const AttachPlaceV2* place = grip ? grip->AttachPlace() : nullptr;
    return place ? place->GetGameObject().GetComponentInParent<Fish>() : nullptr;
}

}  // namespace

void FishWaterPocket::Awake() {
    if (_controlType == ControlType::Attach) {
        AttachPlaceV2* dragger = _attachDragger.Get();
        auto* hinge = GetGameObject().AddComponent<engine::HingeJoint>();
        // Automatic configuration is turned off so that the anchor set next is the one used.
        hinge->SetAutoConfigureConnectedAnchor(false);
        hinge->SetConnectedAnchor({0.01f, -3, 0});
        if (dragger) hinge->SetConnectedBody(dragger->GetGameObject().GetComponentInParent<engine::Rigidbody>());
    } else if (DragHandlerV2* drag = _mouseDragger.Get()) {
        _dragStartToken = drag->OnDragEventStart.AddListener([this] { OnAttached(); });
        _dragEndToken = drag->OnDragEventEnd.AddListener([this] { OnDeAttached(); });
    }
}

void FishWaterPocket::OnDestroy() {
    if (DragHandlerV2* drag = _mouseDragger.Get()) {
        drag->OnDragEventStart.RemoveListener(_dragStartToken);
        drag->OnDragEventEnd.RemoveListener(_dragEndToken);
    }
}

void FishWaterPocket::Start() {
    AttacherV2* grip = _catcher.Get();
    // A grip that already holds something keeps it.
    if (!grip || grip->IsAttached() || !_attachOnStart) return;
    if (AttachPlaceV2* place = _attachOnStart->GetComponentInChildren<AttachPlaceV2>()) grip->TryAttach(place, true);
}

void FishWaterPocket::OnAttached() {
    _isAttachedPocket = true;
    if (_rigid) _rigid->SetDrag(_dragOnAttach);
}

void FishWaterPocket::OnDeAttached() {
    if (_rigid) _rigid->SetDrag(0.1f);
    _isAttachedPocket = false;
    // A fish out of water stays in the grip, and Update frees it later; a fish in water or a catch
    // that is no fish is released at once.
    if (_isCatchPocket && HoldsFishOutOfWater()) return;
    Release();
}

void FishWaterPocket::Release() {
    if (AttacherV2* grip = _catcher.Get()) grip->DeAttach();
}

bool FishWaterPocket::HoldsFishInWater() const {
    const Fish* fish = HeldFish(_catcher.Get());
    return fish && fish->GetWater();
}

// Not the opposite of HoldsFishInWater: with no fish held, both are false.
bool FishWaterPocket::HoldsFishOutOfWater() const {
    const Fish* fish = HeldFish(_catcher.Get());
    return fish && !fish->GetWater();
}

void FishWaterPocket::Update() {
    AttacherV2* grip = _catcher.Get();
    if (!grip) return;
    if (_isAttachedPocket && !_isCatchPocket) {
        // Limits the search to about ten times a second: after one at 5.0 the next comes no
        // earlier than 5.1.
        if (engine::Time::GameTime() < _cool) return;
        _cool = engine::Time::GameTime() + 0.1f;
        grip->CheckAttachPlaces();
    } else if (!_isAttachedPocket && _isCatchPocket) {
        // The grip may have lost its catch without OnDeCatch being called, so the flag is brought
        // back in line here.
        if (!grip->IsAttached()) _isCatchPocket = false;
        else if (HoldsFishInWater()) Release();
    }
}

void FishWaterPocket::ValidateInEditor() {
    if (_mouseDragger) _mouseDragger->GetGameObject().SetActive(_controlType == ControlType::Mouse);
    if (_attachDragger) _attachDragger->GetGameObject().SetActive(_controlType == ControlType::Attach);
}

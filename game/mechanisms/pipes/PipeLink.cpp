/*
 * Pairs pipe ends through trigger contacts and lets an open, filled end catch things. Touching
 * ends gather in _linksAround and one of them is the partner; when the partner is set or lost, the
 * owner runs its callback and recomputes, and its event comes back to OnRefresh, which switches
 * the particles and the sensor. While the sensor is on, Update passes its contacts through
 * TryCatch to the owning piece, which hands them to its network.
 */
#include "game/mechanisms/pipes/PipeLink.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "game/mechanisms/input/AttachPlaceV2.h"
#include "game/mechanisms/input/Interaction.h"
#include "game/mechanisms/pipes/Pipe.h"

namespace {

bool Lists(const std::vector<engine::Ref<PipeLink>>& links, const PipeLink* link) {
    return std::any_of(links.begin(), links.end(),
                       [&](const engine::Ref<PipeLink>& listed) { return listed.Get() == link; });
}

}  // namespace

void PipeLink::Awake() {
    if (Pipe* owner = _owner.Get())
        owner->OnRefreshEvent.AddListener([self = engine::Ref<PipeLink>(this)] {
            // The listener holds a reference instead of a bare pointer, so an end that is gone by
            // the time the event is raised is skipped.
            if (self) self->OnRefresh();
        });
    // The trigger stays off until EnableTrigger turns it on, so pairing begins only after that
    // delay.
    if (engine::Collider* collider = _collider.Get()) collider->SetEnabled(false);
    OnRefresh();
}

void PipeLink::ValidateInEditor() {
    if (!_collider) _collider.Reset(GetComponent<engine::Collider>());
}

void PipeLink::Start() { StartRoutine(EnableTrigger()); }

engine::Routine PipeLink::EnableTrigger() {
    co_await engine::NextFrame();
    co_await engine::WaitForSeconds(ConnectDelay);
    if (engine::Collider* collider = _collider.Get()) collider->SetEnabled(true);
}

PipeSystem* PipeLink::System() const {
    const Pipe* owner = _owner.Get();
    return owner ? owner->GetSystem() : nullptr;
}

bool PipeLink::IsFill() const {
    const Pipe* owner = _owner.Get();
    return owner && owner->IsFill();
}

void PipeLink::OnTriggerEnter(engine::Collider& other) {
    PipeLink* link = other.GetGameObject().GetComponent<PipeLink>();
    // An end already listed is ignored, which keeps the list free of duplicates.
    if (!link || link == this || Lists(_linksAround, link)) return;
    Pipe* owner = _owner.Get();
    const Pipe* theirs = link->Owner();
    if (!owner || !theirs || owner->GetSystem() != theirs->GetSystem()) return;
    _linksAround.emplace_back(link);
    // The first end to touch stays the partner; later ones wait in the list as replacements.
    if (_connected && _connected.Get() != link) return;
    _connected.Reset(link);
    owner->InvokeRefresh();
    owner->RefreshInner();
}

void PipeLink::OnTriggerExit(engine::Collider& other) {
    PipeLink* link = other.GetGameObject().GetComponent<PipeLink>();
    if (!link || !Lists(_linksAround, link)) return;
    std::erase_if(_linksAround, [&](const engine::Ref<PipeLink>& listed) { return listed.Get() == link; });
    // Losing an end that was only waiting changes no connection, so the network is not recomputed.
    if (_connected.Get() != link) return;
    // Dead references go before the front is taken, so the replacement is a live end or none. With
    // A, B and C listed and A the partner, A leaving makes B the partner.
    std::erase_if(_linksAround, [](const engine::Ref<PipeLink>& listed) { return !listed; });
    _connected.Reset(_linksAround.empty() ? nullptr : _linksAround.front().Get());
    if (Pipe* owner = _owner.Get()) {
        owner->InvokeRefresh();
        owner->RefreshInner();
    }
}

void PipeLink::OnRefresh() {
    const bool sucks = IsFill() && !_connected;
    if (engine::GameObject* particle = _particle.Get()) particle->SetActive(sucks);
    if (Interaction* sensor = _interaction.Get()) sensor->SetEnable(sucks);
}

void PipeLink::Update() {
    Interaction* sensor = _interaction.Get();
    if (!sensor || !sensor->IsEnable()) return;
    const float now = engine::Time::GameTime();
    if (now < _updateTime) return;
    // The next poll counts from now, so a poll at 10.2 allows the next from 10.7, and a long frame
    // causes no catch-up polls.
    _updateTime = now + PollPeriod;
    // An offer may change the sensor's list: walk a copy, kept to spare the heap.
    _contacts.assign(sensor->Interactions().begin(), sensor->Interactions().end());
    for (const engine::Ref<Interaction>& contact : _contacts) TryCatch(contact.Get());
    _contacts.clear();
}

bool PipeLink::IsHidden(const Interaction& contact) const {
    const engine::Collider* trigger = _collider.Get();
    if (!trigger) return false;
    const engine::Vector3 from = GetTransform().Position();
    const engine::Vector3 to = contact.GetTransform().Position();
    const engine::Vector3 direction = to - from;
    // At almost no distance there is no direction to normalise, and the contact counts as visible.
    if (direction.Magnitude() < 1e-6f) return false;
    engine::RaycastHit hit;
    // Twice the half-size in x is the trigger's full width: an extent of 0.4 reaches 0.8, and an
    // obstacle beyond that hides nothing.
    const float reach = trigger->GetBounds().extents.x * 2;
    if (!engine::Physics::Raycast(from, direction.Normalized(), hit, reach)) return false;
    // Hitting the contact's own object first means the view is clear.
    return hit.collider && &hit.collider->GetGameObject() != &contact.GetGameObject();
}

void PipeLink::TryCatch(Interaction* i) {
    if (!i) return;
    engine::GameObject* object = i->Owner();
    if (!object) return;
    AttachPlaceV2* place = object->GetComponent<AttachPlaceV2>();
    if (!place) return;
    const Pipe* owner = _owner.Get();
    // The ray is cast only for pieces that ask for it, and only once the contact is known to have
    // an attach place.
    if (owner && owner->UseRayInteraction() && IsHidden(*i)) return;
    Catch(place);
}

void PipeLink::Catch(AttachPlaceV2* p) {
    if (!p) return;
    if (Pipe* owner = _owner.Get()) owner->Catch(p);
}

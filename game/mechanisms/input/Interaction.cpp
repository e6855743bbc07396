/*
 * Turns trigger enters and exits into contact lists that match on both sides. Each side changes
 * its own list before calling its partner, and the Lists checks stop the calls from bouncing back
 * and forth. Events are raised after the partner returns, so the partner's listeners run first.
 * SetEnable(false) drops contacts silently, while OnDisable tells the partners.
 */
#include "game/mechanisms/input/Interaction.h"

#include <algorithm>

void Interaction::Awake() {
    if (engine::Rigidbody* body = _rigid.Get()) {
        body->SetSleepThreshold(0);
        body->SetCenterOfMass({});
        // This tensor lasts only until the first SetEnable call, which resets it.
        body->SetInertiaTensor({1, 1, 1});
        body->SetIsKinematic(false);
    }
    if (engine::Collider* collider = _collider.Get()) collider->SetIsTrigger(true);
    GetGameObject().SetLayer(static_cast<int>(_layerType));
    if (!_enable) SetEnable(false);
}

void Interaction::ValidateInEditor() {
    if (!_collider) {
        _collider.Reset(GetComponent<engine::Collider>());
        if (_collider) _collider->SetIsTrigger(true);
    }
    if (_rigid) {
        _rigid.Reset(GetComponent<engine::Rigidbody>());
        if (engine::Rigidbody* body = _rigid.Get()) {
            body->SetIsKinematic(true);
            body->SetUseGravity(false);
            body->SetConstraints(engine::RigidbodyConstraints::FreezeAll);
        }
    }
}

bool Interaction::Lists(const Interaction* other) const {
    return std::any_of(_interaction.begin(), _interaction.end(),
                       [&](const engine::Ref<Interaction>& listed) { return listed.Get() == other; });
}

bool Interaction::IsEnable() const { return _collider && _collider->Enabled(); }

void Interaction::OnTriggerEnter(engine::Collider& other) {
    Interaction* partner = other.GetGameObject().GetComponent<Interaction>();
    // The partner is already listed when its own trigger was reported first, so the second report
    // is dropped and each side announces once.
    if (!partner || partner == this || Lists(partner)) return;
    OnInteract(partner);
}

void Interaction::OnTriggerExit(engine::Collider& other) {
    Interaction* partner = other.GetGameObject().GetComponent<Interaction>();
    if (!partner || !Lists(partner)) return;
    OnStopInteract(partner);
}

void Interaction::OnInteract(Interaction* other) {
    // The partner's listeners may destroy it during Entered, so the reference is checked before
    // the event is raised. When A meets B, A lists B, B lists A, B's call back to A stops at
    // Lists, B announces and then A does.
    const engine::Ref<Interaction> partner(other);
    _interaction.push_back(partner);
    other->Entered(this);
    if (partner) OnCollisionEnterEvent.Invoke(partner.Get());
}

void Interaction::Entered(Interaction* other) {
    if (!Lists(other)) OnInteract(other);
}

void Interaction::OnStopInteract(Interaction* other) {
    const engine::Ref<Interaction> partner(other);
    // Removed before Quite, or the partner's call back would find the entry and recurse.
    std::erase_if(_interaction, [&](const engine::Ref<Interaction>& listed) { return listed.Get() == other; });
    other->Quite(this);
    if (partner) OnCollisionExitEvent.Invoke(partner.Get());
}

void Interaction::Quite(Interaction* other) {
    if (Lists(other)) OnStopInteract(other);
}

const std::vector<engine::Ref<Interaction>>& Interaction::Interactions() {
    std::erase_if(_interaction, [](const engine::Ref<Interaction>& listed) { return !listed || !listed->IsEnable(); });
    return _interaction;
}

void Interaction::SetEnable(bool state) {
    // Partners are not told; they list this sensor until an exit is reported or Interactions()
    // drops it for its disabled collider.
    if (!state) _interaction.clear();
    if (engine::Collider* collider = _collider.Get()) collider->SetEnabled(state);
    _enable = state;
    if (engine::Rigidbody* body = _rigid.Get()) body->ResetInertiaTensor();
}

void Interaction::OnDisable() {
    // Partners hear the end; this side announces nothing.
    std::vector<engine::Ref<Interaction>> contacts;
    // Emptying the member first makes each partner's call back find nothing listed, so this side
    // stays silent, and listeners cannot disturb the loop.
    contacts.swap(_interaction);
    for (const engine::Ref<Interaction>& partner : contacts)
        if (partner) partner->Quite(this);
}

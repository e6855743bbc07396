/*
 * Builds and takes down a list of links kept in order of creation, leading link first and newest
 * last. A common link is hung on the body of the link before it, so growth and reel-in both work
 * at the back of the list. `_lastVisibleChainLink` marks that end and must be moved whenever a
 * link is added or removed there. `CreateLeadingChainLink` has to come first, since without a
 * newest link nothing can be added.
 */
#include "game/actors/equipment/crossbow/Chain.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

void Chain::CreateLeadingChainLink() {
    const ChainSettings* settings = Settings();
    if (!settings) return;
    LeadingChainLink* link = CreateChainLink<LeadingChainLink>(settings->LeadingChainLink());
    if (!link) return;
    _leadingChainLink.Reset(link);
    _lastVisibleChainLink.Reset(link);
    link->ChangeRotationFace(true);
    link->GetTransform().SetLocalPosition({});
    if (engine::MeshRenderer* renderer = link->Renderer()) renderer->SetEnabled(false);
    // Guarded because the leading link throws on a null body.
    if (engine::Rigidbody* point = _chainAttachmentPoint.Get()) link->SetConnectedBody(point);
}

bool Chain::TryCreateNextChainLink() {
    const ChainSettings* settings = Settings();
    ChainLink* last = _lastVisibleChainLink.Get();
    // The leading link counts too: with a length of 2 one common link fits, and the next call
    // returns false.
    if (!settings || !last || Count() >= settings->ChainLength()) return false;
    CommonChainLink* link = CreateChainLink<CommonChainLink>(settings->CommonChainLink());
    if (!link) return false;
    link->ChangeRotationFace(!last->IsFullFace);
    const engine::Vector3 lastEuler = last->GetTransform().LocalEulerAngles();
    const engine::Vector3 own = link->GetTransform().LocalEulerAngles();
    // x and z come from the newest link, while y keeps the face just set. After the full-faced
    // leading link the y angles run 90, 0, 90.
    link->GetTransform().SetLocalEulerAngles({lastEuler.x, own.y, lastEuler.z});
    link->SetConnectedBody(last->Rigidbody());
    _lastVisibleChainLink.Reset(link);
    return true;
}

void Chain::ChangeChainLinksProjectionState(bool state) {
    // The leading link has no joint and fails the cast. Links added later are not reached by this
    // call.
    for (const auto& link : _chainLinks)
        if (auto* common = dynamic_cast<CommonChainLink*>(link.Get())) common->ChangeProjectionState(state);
}

void Chain::SetLastKinematic(bool kinematic) {
    ChainLink* last = _lastVisibleChainLink.Get();
    if (engine::Rigidbody* body = last ? last->Rigidbody() : nullptr) body->SetIsKinematic(kinematic);
}

void Chain::ActivateGravity() {
    for (const auto& link : _chainLinks)
        if (engine::Rigidbody* body = link ? link->Rigidbody() : nullptr) body->SetUseGravity(true);
}

namespace {
void Still(engine::Rigidbody& body) {
    body.SetVelocity({});
    body.SetAngularVelocity({});
}
}  // namespace

void Chain::DisableGravitation() {
    for (const auto& link : _chainLinks)
        if (engine::Rigidbody* body = link ? link->Rigidbody() : nullptr) {
            body->SetUseGravity(false);
            Still(*body);
        }
}

void Chain::SetKinematic(bool kinematic) {
    for (const auto& link : _chainLinks)
        if (engine::Rigidbody* body = link ? link->Rigidbody() : nullptr) {
            body->SetIsKinematic(kinematic);
            Still(*body);
        }
}

void Chain::RemoveChain() {
    for (size_t i = _chainLinks.size(); i-- > 0;) RemoveChainLink(_chainLinks[i].Get());
    _chainLinks.clear();
    _leadingChainLink.Reset();
    _lastVisibleChainLink.Reset();
}

// Dead references are dropped along with `link`. `_lastVisibleChainLink` is left as it was, so the
// caller has to move it.
void Chain::RemoveChainLink(ChainLink* link) {
    std::erase_if(_chainLinks, [&](const engine::Ref<ChainLink>& held) { return !held || held.Get() == link; });
    if (link) engine::DestroyImmediate(&link->GetGameObject());
}

void Chain::RemoveLastChainLink() {
    ChainLink* last = _lastVisibleChainLink.Get();
    if (!last) return;
    RemoveChainLink(last);
    _lastVisibleChainLink.Reset(_chainLinks.empty() ? nullptr : _chainLinks.back().Get());
    if (_chainLinks.empty()) _leadingChainLink.Reset();
}

#pragma once

#include <vector>

#include "engine/assets/AssetRef.h"
#include "engine/assets/Template.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "game/actors/equipment/crossbow/ChainLink.h"
#include "game/actors/equipment/crossbow/ChainSettings.h"

/// The crossbow's chain: an invisible leading link that follows the arrow, then common links
/// added at the chain's own place (the spool end), newest last.
class Chain : public engine::Behaviour {
public:
    /// A new link from `linkTemplate`, a child of the chain with its body at the chain's place,
    /// appended to the list; null when the template makes no `T`.
    template <class T>
    T* CreateChainLink(const engine::TemplateRef& linkTemplate);
    void CreateLeadingChainLink();
    /// False when the chain is at full length; otherwise the newest link hangs a new one.
    bool TryCreateNextChainLink();
    void ChangeChainLinksProjectionState(bool state);
    void LockLastChainLink() { SetLastKinematic(true); }
    void UnlockLastChainLink() { SetLastKinematic(false); }
    void ActivateGravity();
    /// Every link: no gravity, no motion.
    void DisableGravitation();
    /// Every link: kinematic or not, no motion.
    void SetKinematic(bool kinematic);
    void RemoveChain();
    void RemoveChainLink(ChainLink* link);
    /// The link before the newest becomes the newest.
    void RemoveLastChainLink();

    LeadingChainLink* GetLeadingChainLink() const { return _leadingChainLink.Get(); }
    ChainLink* LastVisibleChainLink() const { return _lastVisibleChainLink.Get(); }
    int Count() const { return static_cast<int>(_chainLinks.size()); }
    const std::vector<engine::Ref<ChainLink>>& Links() const { return _chainLinks; }
    const ChainSettings* Settings() const { return _chainSettings.Get().get(); }

    template <class V>
    void Fields(V& v) {
        v("_chainSettings", _chainSettings);
        v("_chainAttachmentPoint", _chainAttachmentPoint);
    }

private:
    void SetLastKinematic(bool kinematic);

    engine::AssetRef<ChainSettings> _chainSettings;
    engine::Ref<engine::Rigidbody> _chainAttachmentPoint;
    std::vector<engine::Ref<ChainLink>> _chainLinks;
    engine::Ref<LeadingChainLink> _leadingChainLink;
    engine::Ref<ChainLink> _lastVisibleChainLink;
};

template <class T>
T* Chain::CreateChainLink(const engine::TemplateRef& linkTemplate) {
    if (!linkTemplate.IsSet() || !engine::Assets::Exists(linkTemplate.Path)) return nullptr;
    engine::GameObject* made =
        engine::Instantiate(linkTemplate.Path, engine::Vector3(), engine::Quaternion::Identity(), &GetTransform());
    T* link = made ? made->GetComponent<T>() : nullptr;
    if (!link) return nullptr;
    link->GetTransform().SetLocalPosition({});
    if (engine::Rigidbody* body = link->Rigidbody()) body->SetPosition(GetTransform().Position());
    _chainLinks.emplace_back(link);
    return link;
}

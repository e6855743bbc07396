/*
 * Makes the grips at start with only the first one armed, then arms another after each catch. A
 * grip's container switches its own grip off before it reports the catch, so the search here only
 * has to find a free one.
 */
#include "game/actors/equipment/crossbow/ArrowEffectAttachMulti.h"

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/CharacterJoint.h"
#include "game/mechanisms/input/AttacherV2.h"

void ArrowEffectAttachMulti::Start() {
    if (!_attachContainer.IsSet() || !engine::Assets::Exists(_attachContainer.Path)) return;
    // A negative count cast to size_t would become a huge reservation.
    _attachers.reserve(static_cast<size_t>(_maxAttach > 0 ? _maxAttach : 0));
    for (int i = 0; i < _maxAttach; ++i) {
        engine::GameObject* made = engine::Instantiate(_attachContainer.Path, _container.Get());
        auto* container = made ? made->GetComponent<ArrowEffectAttachMultiAttachContainer>() : nullptr;
        if (!container) continue;
        _attachers.emplace_back(container);
        AttacherV2* grip = container->Attacher();
        if (!grip) continue;
        // The size is read after the insertion, so the first container made gets 1 and is armed;
        // the rest start off.
        grip->SetEnable(_attachers.size() == 1, false);
        container->OnAttachEvent.AddListener([this] { OnAttach(); });
        grip->GetGameObject().AddComponent<engine::CharacterJoint>()->SetConnectedBody(_connectedRigid.Get());
    }
}

void ArrowEffectAttachMulti::OnAttach() {
    engine::Log::Info("On attach");
    for (const auto& container : _attachers) {
        AttacherV2* grip = container ? container->Attacher() : nullptr;
        if (grip && !grip->IsAttached()) {
            grip->SetEnable(true, false);
            return;
        }
    }
}

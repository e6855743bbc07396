/*
 * Hands mites that touch the container to its controller. Initialize supplies the controller and
 * the container's kind, Start listens for collisions, and ForcePutMite does the hand-over, whether
 * reached by contact or called directly.
 */
#include "game/level/LevelDailyMiteHuntContainer.h"

#include "engine/core/GameObject.h"
#include "game/actors/Mite.h"
#include "game/core/audio/AudioManager.h"
#include "game/level/LevelDailyMiteHuntContainerController.h"
#include "game/mechanisms/input/Interaction.h"

void LevelDailyMiteHuntContainer::Initialize(LevelDailyMiteHuntContainerController* controller,
                                             const LevelDailyMiteHuntContainerKind& kind) {
    _controller = controller;
    _container = kind;
}

void LevelDailyMiteHuntContainer::Start() {
    // The token is kept for OnDestroy, which must remove the listener because the lambda holds a
    // plain pointer to this object.
    if (Interaction* interaction = _interaction.Get())
        _contactToken =
            interaction->OnCollisionEnterEvent.AddListener([this](Interaction* other) { OnContact(other); });
}

void LevelDailyMiteHuntContainer::OnDestroy() {
    if (Interaction* interaction = _interaction.Get(); interaction && _contactToken)
        interaction->OnCollisionEnterEvent.RemoveListener(_contactToken);
}

void LevelDailyMiteHuntContainer::OnContact(Interaction* other) {
    const engine::GameObject* owner = other ? other->Owner() : nullptr;
    // Contacts whose owner carries no Mite component are ignored.
    if (Mite* mite = owner ? owner->GetComponent<Mite>() : nullptr) ForcePutMite(mite);
}

void LevelDailyMiteHuntContainer::ForcePutMite(Mite* mite) {
    LevelDailyMiteHuntContainerController* controller = _controller.Get();
    // Returns when the controller does not take the mite, so the event and the sound mark accepted
    // mites only.
    if (!mite || !controller || !controller->GetMite(mite, _container.Multiplier(), false)) return;
    OnGetMiteEvent.Invoke();
    if (!_audio.empty())
        if (AudioManager* audio = Manager<AudioManager>::Instance()) audio->PlayOneShotRandom(_audio);
}

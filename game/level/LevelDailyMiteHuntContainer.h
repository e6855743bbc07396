#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/CallbackList.h"
#include "engine/core/Ref.h"
#include "game/level/LevelDailyMiteHuntContainerKind.h"

class Interaction;
class LevelDailyMiteHuntContainerController;
class Mite;

/// One moving container of the daily hunt: a mite that touches it is taken and scores its
/// multiplier.
class LevelDailyMiteHuntContainer : public engine::Behaviour {
public:
    void Initialize(LevelDailyMiteHuntContainerController* controller, const LevelDailyMiteHuntContainerKind& kind);
    /// Takes the mite as if it had touched the container.
    void ForcePutMite(Mite* mite);

    const LevelDailyMiteHuntContainerKind& Container() const { return _container; }

    engine::CallbackList<> OnGetMiteEvent;

    template <class V>
    void Fields(V& v) {
        v("_audio", _audio);
        v("_interaction", _interaction);
    }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnContact(Interaction* other);

    std::vector<std::string> _audio;
    engine::Ref<Interaction> _interaction;
    LevelDailyMiteHuntContainerKind _container;
    engine::Ref<LevelDailyMiteHuntContainerController> _controller;
    int _contactToken = 0;
};

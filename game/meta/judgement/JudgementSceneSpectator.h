/*
 * Keeps a profile worm in WormData and hands the same shared object to the character that draws
 * it. Without a character reference WormData is still set, but nothing is dressed.
 */
#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/actors/worm/Worm.h"

/// A worm waiting on the stands for its judgement.
class JudgementSceneSpectator : public engine::Behaviour {
public:
    std::shared_ptr<Core::Profile::Worm> WormData;

    void Init(std::shared_ptr<Core::Profile::Worm> worm) {
        WormData = worm;
        if (Characters::Worm::Worm* character = _worm.Get()) character->SetData(std::move(worm));
    }

    template <class V>
    void Fields(V& v) {
        v("_worm", _worm);
    }

private:
    engine::Ref<Characters::Worm::Worm> _worm;
};

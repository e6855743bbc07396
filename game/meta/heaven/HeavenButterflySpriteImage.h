#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/meta/heaven/ButterflyLevels.h"

namespace Core::Profile {
class Butterfly;
}

/// The flat butterfly of windows: collection cards and reward cells. It shows the decorations
/// of the butterfly's level.
class HeavenButterflySpriteImage : public engine::Behaviour {
public:
    using LevelAttribute = ButterflyLevelAttribute;

    void InitLevel(const std::shared_ptr<Core::Profile::Butterfly>& b);
    /// None changes nothing.
    void Init(const std::shared_ptr<Core::Profile::Butterfly>& b) {
        if (b) InitLevel(b);
    }

    template <class V>
    void Fields(V& v) {
        v("_levels", _levels);
    }

private:
    std::vector<LevelAttribute> _levels;
};

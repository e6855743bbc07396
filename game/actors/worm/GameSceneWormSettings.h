#pragma once

#include <vector>

#include "game/core/DataAsset.h"
#include "game/profile/data/WormColorContainers.h"

/// The colour table of level worms: per colour, the end caps' and the body's materials.
class GameSceneWormSettings : public DataAsset {
public:
    using DataAsset::DataAsset;
    std::vector<DoubleMaterialWormColorContainer> Colors;

    template <class V>
    void Fields(V& v) {
        v("Colors", Colors);
    }
};

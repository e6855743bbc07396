#pragma once

#include "game/core/DataAsset.h"

/// The settings of a level scene; the data root's instance stands in for a level without its
/// own.
class GameLevelMasterSettings : public DataAsset {
public:
    using DataAsset::DataAsset;

    /// The level's physics step, in seconds.
    float fixedDeltaTime = 0.01f;

    template <class V>
    void Fields(V& v) {
        v("fixedDeltaTime", fixedDeltaTime);
    }
};

#pragma once

#include <vector>

#include "game/core/DataAsset.h"

/// Rows of bot difficulty for the arena: how far bots look ahead and how fast they grow while
/// off screen.
class SnakeComplicationData : public DataAsset {
public:
    using DataAsset::DataAsset;

    struct ComplicationData {
        float RotateTimer = 0;
        float SeeDistance = 1;
        /// Seconds; 0 is no growth off screen.
        float CooldownForAddFakeTail = 0;

        template <class V>
        void Fields(V& v) {
            v("RotateTimer", RotateTimer);
            v("SeeDistance", SeeDistance);
            v("CooldownForAddFakeTail", CooldownForAddFakeTail);
        }
    };

    std::vector<ComplicationData> Data;

    template <class V>
    void Fields(V& v) {
        v("Data", Data);
    }
};

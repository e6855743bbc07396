#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/minigames/snake/SnakeComplicationData.h"

class SnakeLevelMaster;

/// Sets the bots' look-ahead and their growth off screen from one row of the complication data.
class SnakeComplication : public engine::Behaviour {
public:
    static constexpr int FromPreference = -1;

    void Start() override;

    int ComplicationNumber() const { return _complicationNumber; }

    template <class V>
    void Fields(V& v) {
        v("_complicationNumber", _complicationNumber);
        v("_complicationData", _complicationData);
        v("_levelMaster", _levelMaster);
    }

private:
    int _complicationNumber = 0;
    std::shared_ptr<SnakeComplicationData> _complicationData;
    engine::Ref<SnakeLevelMaster> _levelMaster;
};

#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

/// A row of level stars: the first `count` lit, the rest unlit.
class WindowHellBuildingStarts : public engine::Behaviour {
public:
    /// `count` is at most the number of stars.
    void Init(int count);
    /// How many stars are lit.
    int LitCount() const;

    template <class V>
    void Fields(V& v) {
        v("_startOn", _startOn);
        v("_starsOff", _starsOff);
    }

private:
    std::vector<engine::Ref<engine::GameObject>> _startOn;
    std::vector<engine::Ref<engine::GameObject>> _starsOff;
};

/// The hell shop row's star strip, the same row of stars.
class WindowHellShopStars : public WindowHellBuildingStarts {};

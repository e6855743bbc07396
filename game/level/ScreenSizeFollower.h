#pragma once

#include "engine/core/Behaviour.h"

/// Keeps its object on a screen edge: each frame its x (or else its y) follows the point at the
/// given fraction of the screen's width (height), as the main camera sees it.
class ScreenSizeFollower : public engine::Behaviour {
public:
    float PivotX = 0;
    float PivotY = 0;
    bool UseX = false;
    bool UseY = false;

    template <class V>
    void Fields(V& v) {
        v("PivotX", PivotX);
        v("PivotY", PivotY);
        v("UseX", UseX);
        v("UseY", UseY);
    }

    void Update() override;
};

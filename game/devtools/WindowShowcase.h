#pragma once

#include <string>

#include "engine/core/Behaviour.h"

/// Shows one window with sample contents when its scene starts, so that the test scenes show
/// each window without playing up to it.
class WindowShowcase : public engine::Behaviour {
public:
    void Start() override;

    template <class V>
    void Fields(V& v) {
        v("_window", _window);
        v("_stars", _stars);
        v("_thanks", _thanks);
    }

private:
    /// The window's type name ("WindowReward").
    std::string _window;
    /// The rating dialog: how many stars are tapped, and whether rate is pressed after.
    int _stars = 0;
    bool _thanks = false;
};

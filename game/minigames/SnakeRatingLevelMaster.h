#pragma once

#include "engine/core/Behaviour.h"

/// The master of the league's own scene: shows the league window before the first frame.
class SnakeRatingLevelMaster : public engine::Behaviour {
public:
    template <class V>
    void Fields(V&) {}

protected:
    void Start() override;
};

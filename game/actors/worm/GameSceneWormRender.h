#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/CallbackList.h"
#include "engine/core/math/Vector3.h"

/// Base of the worm's renderers: the coordinates they last committed, and a list raised after
/// each commit (the end caps follow it).
class GameSceneWormRender : public engine::Behaviour {
public:
    engine::CallbackList<> OnUpdateEvent;
    const std::vector<engine::Vector3>& CurrentCords() const { return _currentCords; }

protected:
    std::vector<engine::Vector3> _currentCords;
};

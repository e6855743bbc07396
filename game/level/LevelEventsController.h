#pragma once

#include "game/level/LevelController.h"

/// A level controller that only takes part in the level's life.
class LevelEventsController : public LevelController {
public:
    template <class V>
    void Fields(V&) {}
};

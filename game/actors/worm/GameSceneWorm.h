#pragma once

#include "engine/core/Behaviour.h"

/// The worm of a puzzle level.
class GameSceneWorm : public engine::Behaviour {};

#pragma once

#include "engine/core/Behaviour.h"

/// The in-level display of a puzzle level.
class GameSceneUi : public engine::Behaviour {};

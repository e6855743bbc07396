#pragma once

#include "engine/core/Behaviour.h"

/// Marks a scene as a level scene; it does nothing itself.
class LevelChecker : public engine::Behaviour {};

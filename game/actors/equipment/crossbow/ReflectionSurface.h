#pragma once

#include "engine/core/Behaviour.h"

/// Marks a collider's object as a mirror: arrows and the aiming dots bounce off it.
class ReflectionSurface : public engine::Behaviour {};

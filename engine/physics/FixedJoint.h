#pragma once

#include "engine/physics/Joint.h"

namespace engine {

/// Holds the two bodies in their relative pose.
class FixedJoint : public Joint {};

}  // namespace engine

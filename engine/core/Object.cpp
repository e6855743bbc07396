/*
 * Numbers objects from 1 and clears their shared liveness flag on destruction.
 */
#include "engine/core/Object.h"

namespace engine {
namespace {
int nextInstanceId = 1;
}

Object::Object() : _life(std::make_shared<Liveness>()), _instanceId(nextInstanceId++) {}

Object::~Object() { _life->Alive = false; }

}  // namespace engine

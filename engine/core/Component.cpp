/*
 * Answers what a component needs its game object for.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

Transform& Component::GetTransform() const { return _gameObject->GetTransform(); }

const std::string& Component::Name() const { return _gameObject->Name(); }

bool Component::IsActiveAndEnabled() const {
    // The null test comes first, so a component not yet attached counts as inactive; the other
    // accessors need the object.
    return _gameObject && _gameObject->ActiveInHierarchy() && IsEnabledSelf() && !IsDestroying();
}

}  // namespace engine

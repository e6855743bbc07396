/*
 * Awake makes sure the object has a RectTransform, which Rect then relies on in its unchecked
 * cast; HitsPoint tests the type and reports a miss for any other transform.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Graphic::Awake() { RectTransform::Ensure(GetGameObject()); }

RectTransform& Graphic::Rect() const { return static_cast<RectTransform&>(GetTransform()); }

Canvas* Graphic::GetCanvas() const { return GetGameObject().GetComponentInParent<Canvas>(); }

bool Graphic::HitsPoint(Vector2 screenPoint) const {
    auto* rect = dynamic_cast<const RectTransform*>(&GetTransform());
    return rect && rect->ContainsScreenPoint(screenPoint);
}

}  // namespace engine

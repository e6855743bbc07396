/*
 * Reuses the container's outline component or adds one, then shows and hides it through its width
 * alone.
 */
#include "game/mechanisms/input/ObjectOutliner.h"

#include "engine/core/GameObject.h"

void ObjectOutliner::Start() {
    engine::Transform* container = _container.Get();
    if (!container) return;
    engine::Outline* outline = container->GetGameObject().GetComponent<engine::Outline>();
    if (!outline) outline = container->GetGameObject().AddComponent<engine::Outline>();
    if (!outline) return;
    outline->OutlineColor = _color;
    outline->Width = _width;
    _outline.Reset(outline);
    outline->Width = 0;
}

void ObjectOutliner::Show(bool show) {
    // Has no effect until Start has bound an outline; with a width of 2 this sets 2 or 0.
    if (engine::Outline* outline = _outline.Get()) outline->Width = show ? _width : 0;
}

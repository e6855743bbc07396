#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/DeviceFacts.h"
#include "engine/ui/CanvasUpdateSystem.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

std::vector<Canvas*>& EnabledCanvases() {
    static std::vector<Canvas*> canvases;
    return canvases;
}
}  // namespace

const std::vector<Canvas*>& Canvas::All() { return EnabledCanvases(); }

void Canvas::RefreshAll() {
    for (Canvas* canvas : EnabledCanvases()) canvas->Refresh();
}

void Canvas::Awake() {
    // A canvas lays out its tree as rectangles.
    RectTransform::Ensure(GetGameObject());
}

void Canvas::OnEnable() {
    World::Current().System<CanvasUpdateSystem>();
    EnabledCanvases().push_back(this);
    Fit(true);
}

void Canvas::OnDisable() { std::erase(EnabledCanvases(), this); }

RectTransform& Canvas::Rect() const { return static_cast<RectTransform&>(GetTransform()); }

int Canvas::SortingOrder() const {
    if (IsRootCanvas() || _overrideSorting) return _sortingOrder;
    return const_cast<Canvas*>(this)->RootCanvas().SortingOrder();
}

bool Canvas::IsRootCanvas() const {
    Transform* parent = GetTransform().Parent();
    return !parent || !parent->GetGameObject().GetComponentInParent<Canvas>();
}

Canvas& Canvas::RootCanvas() {
    Canvas* root = this;
    for (Transform* t = GetTransform().Parent(); t; t = t->Parent())
        if (Canvas* canvas = t->GetGameObject().GetComponent<Canvas>()) root = canvas;
    return *root;
}

void Canvas::SetRenderMode(RenderMode mode) {
    _renderMode = mode;
    Fit(true);
}

void Canvas::SetScaleMode(CanvasScaleMode mode) {
    _scaleMode = mode;
    Fit(true);
}

void Canvas::SetReferenceResolution(Vector2 resolution) {
    _referenceResolution = resolution;
    Fit(true);
}

void Canvas::SetMatchWidthOrHeight(float match) {
    _matchWidthOrHeight = Mathf::Clamp01(match);
    Fit(true);
}

void Canvas::Refresh() { Fit(false); }

void Canvas::Fit(bool force) {
    if (_renderMode == RenderMode::WorldSpace || !IsRootCanvas()) return;
    auto* rect = dynamic_cast<RectTransform*>(&GetTransform());
    if (!rect) return;
    const Vector2 screen(static_cast<float>(DeviceFacts::ScreenWidth()), static_cast<float>(DeviceFacts::ScreenHeight()));
    if (!force && screen == _fittedScreen) return;
    _fittedScreen = screen;
    _scaleFactor = 1.0f;
    if (_scaleMode == CanvasScaleMode::ScaleWithScreenSize && _referenceResolution.x > 0 && _referenceResolution.y > 0) {
        // Blend in log space, so matching halfway between a wide and a tall screen is fair.
        const float byWidth = std::log2(screen.x / _referenceResolution.x);
        const float byHeight = std::log2(screen.y / _referenceResolution.y);
        _scaleFactor = std::exp2(Mathf::Lerp(byWidth, byHeight, _matchWidthOrHeight));
    }
    if (_scaleFactor <= 0.0f || !std::isfinite(_scaleFactor)) _scaleFactor = 1.0f;
    rect->SetAnchors(Vector2::Zero(), Vector2::Zero());
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta(screen / _scaleFactor);
    rect->SetLocalScale({_scaleFactor, _scaleFactor, _scaleFactor});
    rect->SetLocalRotation(Quaternion::Identity());
    rect->SetPosition({screen.x * 0.5f, screen.y * 0.5f, 0.0f});
}

}  // namespace engine

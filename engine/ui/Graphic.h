#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector2.h"
#include "engine/serial/MathCodecs.h"

namespace engine {

class Canvas;
class Material;
class RectTransform;

/// Something a canvas draws: a coloured rectangle that the event system can hit.
class Graphic : public Behaviour {
public:
    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }
    /// Off: the pointer passes through this graphic.
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool value) { _raycastTarget = value; }

    RectTransform& Rect() const;
    /// The nearest canvas above (or on) this object; null when outside any canvas.
    Canvas* GetCanvas() const;
    /// Whether the screen point hits this graphic's own shape (masks and groups aside).
    virtual bool HitsPoint(Vector2 screenPoint) const;

    /// Null: the canvas's usual material.
    const std::shared_ptr<Material>& GetMaterial() const { return _material; }
    void SetMaterial(std::shared_ptr<Material> material) { _material = std::move(material); }
    /// What the drawer draws with (its stencil test among it); null for the usual material.
    virtual const Material* MaterialForRendering() const { return _material.get(); }

    void Awake() override;

    template <class V>
    void Fields(V& v) {
        v("_color", _color);
        v("_raycastTarget", _raycastTarget);
    }

private:
    Color _color = Color::White();
    bool _raycastTarget = true;
    std::shared_ptr<Material> _material;
};

}  // namespace engine

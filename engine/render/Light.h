#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/math/Color.h"

namespace engine {

/// A scene light. The drawing has one light: the first enabled one scales the lit shading by its
/// intensity (no light lights as intensity 1).
class Light : public Behaviour {
public:
    float Intensity() const { return _intensity; }
    void SetIntensity(float intensity) { _intensity = intensity; }
    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }

    /// The enabled lights, in the order they were enabled.
    static const std::vector<Light*>& Enabled() { return EnabledList(); }

    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Fields(V& v) {
        v("intensity", _intensity);
        v("color", _color);
    }

private:
    static std::vector<Light*>& EnabledList();

    float _intensity = 1;
    Color _color = Color::White();
};

}  // namespace engine

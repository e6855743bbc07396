#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

/// Keeps a window's bottom edge above the ad banner while the banner is shown.
class WindowBannerResizer : public engine::Behaviour {
public:
    /// How far the edge rises while the banner is shown, in canvas units.
    float Lift() const;

    void Awake() override { Setup(); }
    void Start() override { Setup(); }
    void Update() override;

    template <class V>
    void Fields(V& v) {
        v("_rect", _rect);
        v("_multiplier", _multiplier);
        v("_canvas", _canvas);
        v("_height", _height);
    }

private:
    void Setup();

    engine::Ref<engine::RectTransform> _rect;
    float _multiplier = 1.0f;
    engine::Ref<engine::Canvas> _canvas;
    float _height = 0.0f;
};

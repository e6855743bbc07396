#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Color.h"
#include "engine/render/SpriteRenderer.h"

/// One dot of the aiming line: a graphic with an outline.
class CrosshairPart : public engine::Behaviour {
public:
    /// The graphic takes `c`; the outline keeps its colour and takes the alpha of `c`.
    void ChangeColor(const engine::Color& c);
    float HalfSize() const { return _realSize * 0.5f; }
    float RealSize() const { return _realSize; }
    void SetShown(bool shown) {
        if (GetGameObject().ActiveSelf() != shown) GetGameObject().SetActive(shown);
    }

    /// The graphic's world width.
    void Awake() override;

    template <class V>
    void Fields(V& v) {
        v("_graphic", _graphic);
        v("_outline", _outline);
        v("_realSize", _realSize);
    }

private:
    engine::Ref<engine::SpriteRenderer> _graphic;
    engine::Ref<engine::SpriteRenderer> _outline;
    float _realSize = 0;
};

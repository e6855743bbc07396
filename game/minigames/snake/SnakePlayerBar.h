#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

class SnakeCharacterSnake;

/// One length bar of the arena display: the snake's flag and a bar in its colours, as long as
/// the snake against the longest one.
class SnakePlayerBar : public engine::Behaviour {
public:
    static constexpr float FullWidth = 200;
    static constexpr float Height = 40;

    void Update() override;
    void Init(SnakeCharacterSnake* snake, const std::string& flag);
    /// The middle's width for a snake of `parts` parts.
    float WidthFor(int parts) const;

    float MaxSlider = 0;
    engine::Ref<SnakeCharacterSnake> Character;
    engine::Image* Flag() const { return _flag.Get(); }
    engine::Image* Bar() const { return _bar.Get(); }
    engine::RectTransform* BarRect() const { return _barRect.Get(); }

    template <class V>
    void Fields(V& v) {
        v("_flag", _flag);
        v("_bar", _bar);
        v("_barRect", _barRect);
        v("_barLeft", _barLeft);
        v("_barRight", _barRight);
        v("MaxSlider", MaxSlider);
    }

private:
    engine::Ref<engine::Image> _flag;
    engine::Ref<engine::Image> _bar;
    engine::Ref<engine::RectTransform> _barRect;
    engine::Ref<engine::Image> _barLeft;
    engine::Ref<engine::Image> _barRight;
};

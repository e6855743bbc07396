#pragma once

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutSizes.h"

namespace engine {

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

/// A sprite (or a plain colour without one) drawn in the rectangle; a filled image shows only
/// `FillAmount` of it, as its fill method and origin say. A sliced image keeps the sprite's
/// borders at their size and stretches the rest; a tiled one repeats the middle instead.
class Image : public Graphic, public ILayoutElement {
public:
    /// The sprite's asset path; empty draws the plain colour.
    const std::string& Sprite() const { return _sprite; }
    /// `nativeSize` is the sprite's size in pixels (SetNativeSize and the layout use it).
    void SetSprite(std::string path, Vector2 nativeSize = Vector2::Zero());
    Vector2 SpriteSize() const { return _spriteSize; }

    ImageType Type() const { return _type; }
    void SetType(ImageType type) { _type = type; }
    FillMethod GetFillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method) { _fillMethod = method; }
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = Mathf::Clamp01(amount); }
    /// Which edge or corner the fill grows from (0: left or bottom, as the method reads it).
    int FillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(int origin) { _fillOrigin = origin; }
    bool FillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool clockwise) { _fillClockwise = clockwise; }
    /// Off: a sliced or tiled image draws only its borders.
    bool FillCenter() const { return _fillCenter; }
    void SetFillCenter(bool fill) { _fillCenter = fill; }
    bool PreserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool preserve) { _preserveAspect = preserve; }
    /// Sizes the rectangle to the sprite's pixels: the size given with the sprite, else the
    /// loaded image's (nothing without either).
    void SetNativeSize();

    LayoutSizes GetLayoutSizes(int axis) const override;

    template <class V>
    void Fields(V& v) {
        Graphic::Fields(v);
        v("_sprite", _sprite);
        v("_spriteSize", _spriteSize);
        v("_type", _type);
        v("_fillMethod", _fillMethod);
        v("_fillAmount", _fillAmount);
        v("_fillOrigin", _fillOrigin);
        v("_fillClockwise", _fillClockwise);
        v("_preserveAspect", _preserveAspect);
        v("_fillCenter", _fillCenter);
    }

private:
    std::string _sprite;
    Vector2 _spriteSize;
    ImageType _type = ImageType::Simple;
    FillMethod _fillMethod = FillMethod::Radial360;
    float _fillAmount = 1.0f;
    int _fillOrigin = 0;
    bool _fillClockwise = true;
    bool _preserveAspect = false;
    bool _fillCenter = true;
};

}  // namespace engine

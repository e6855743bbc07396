// The UI makers of Tweens: rectangles, graphics, texts and canvas groups.

#include <cmath>

#include "engine/tween/TweenValues.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

using namespace TweenValues;

// The cast is unchecked, so an accessor below works only on a target of the type it casts to. The
// makers keep to that through their parameter types, and nothing outside these sources can name
// the accessors.
RectTransform& AsRect(Object& target) { return static_cast<RectTransform&>(target); }
// Image, RawImage and Text targets all pass through this cast, so one colour accessor and one
// alpha accessor serve the three.
Graphic& AsGraphic(Object& target) { return static_cast<Graphic&>(target); }

// An accessor pairs a reader with a writer, and both carry the value in a Vector4 whatever its
// real width. Here x and y hold the position, and the writer ignores z and w.
constexpr TweenAccessor AnchoredAccess{[](Object& t) { return Vector4(AsRect(t).AnchoredPosition()); },
                                       [](Object& t, const Vector4& v) {
                                           AsRect(t).SetAnchoredPosition({v.x, v.y});
                                       }};
// The single coordinate travels in x for either axis; `Axis` only chooses which component is read
// and replaced.
template <int Axis>
constexpr TweenAccessor AnchoredAxisAccess{
    [](Object& t) { return Vector4(AsRect(t).AnchoredPosition()[Axis], 0, 0, 0); },
    [](Object& t, const Vector4& v) {
        // The position is read again at each write and only one axis is replaced, so an X tween
        // and a Y tween can run on one rectangle together. At (10, 40), writing 25 to axis 0 gives
        // (25, 40).
        AsRect(t).SetAnchoredPosition(WithAxis<Axis>(AsRect(t).AnchoredPosition(), v.x));
    }};
constexpr TweenAccessor SizeAccess{[](Object& t) { return Vector4(AsRect(t).SizeDelta()); },
                                   [](Object& t, const Vector4& v) {
                                       AsRect(t).SetSizeDelta({v.x, v.y});
                                   }};
template <int Axis>
constexpr TweenAccessor SizeAxisAccess{
    [](Object& t) { return Vector4(AsRect(t).SizeDelta()[Axis], 0, 0, 0); },
    [](Object& t, const Vector4& v) { AsRect(t).SetSizeDelta(WithAxis<Axis>(AsRect(t).SizeDelta(), v.x)); }};
constexpr TweenAccessor FillAccess{[](Object& t) { return Vector4(static_cast<Image&>(t).FillAmount(), 0, 0, 0); },
                                   [](Object& t, const Vector4& v) { static_cast<Image&>(t).SetFillAmount(v.x); }};
// All four channels are written, so a tint drives alpha as well as red, green and blue.
constexpr TweenAccessor ColorAccess{[](Object& t) {
                                        const Color& c = AsGraphic(t).GetColor();
                                        return Vector4(c.r, c.g, c.b, c.a);
                                    },
                                    [](Object& t, const Vector4& v) {
                                        AsGraphic(t).SetColor({v.x, v.y, v.z, v.w});
                                    }};
constexpr TweenAccessor AlphaAccess{[](Object& t) { return Vector4(AsGraphic(t).Alpha(), 0, 0, 0); },
                                    [](Object& t, const Vector4& v) { AsGraphic(t).SetAlpha(v.x); }};
constexpr TweenAccessor VisibleCharactersAccess{
    [](Object& t) {
        const Text& text = static_cast<Text&>(t);
        // A negative limit stands for no limit, so the tween starts from the characters now
        // visible. With a limit of -1 and 12 visible, a tween to 0 counts down from 12, not up
        // from -1.
        const int shown = text.MaxVisibleCharacters();
        return Vector4(static_cast<float>(shown < 0 ? text.VisibleCharacterCount() : shown), 0, 0, 0);
    },
    [](Object& t, const Vector4& v) {
        // Rounds to the nearest count: 3.4 shows 3 and 3.5 shows 4. A plain cast would hold back
        // the last character until the value reached the end exactly.
        static_cast<Text&>(t).SetMaxVisibleCharacters(static_cast<int>(std::lround(v.x)));
    }};
constexpr TweenAccessor GroupAlphaAccess{
    [](Object& t) { return Vector4(static_cast<CanvasGroup&>(t).Alpha(), 0, 0, 0); },
    [](Object& t, const Vector4& v) { static_cast<CanvasGroup&>(t).SetAlpha(v.x); }};

}  // namespace

// Make takes the accessor by reference. The accessors are constants at namespace scope, so one
// stays valid however long the tween plays.
TweenHandle Tweens::AnchorPos(RectTransform& t, Vector2 end, float d) {
    return Make(t, AnchoredAccess, Vector4(end), d);
}
TweenHandle Tweens::AnchorPosX(RectTransform& t, float end, float d) {
    return Make(t, AnchoredAxisAccess<0>, Scalar(end), d);
}
TweenHandle Tweens::AnchorPosY(RectTransform& t, float end, float d) {
    return Make(t, AnchoredAxisAccess<1>, Scalar(end), d);
}
TweenHandle Tweens::Size(RectTransform& t, Vector2 end, float d) { return Make(t, SizeAccess, Vector4(end), d); }
// Width and Height drive one axis of the size delta, not the size the rectangle ends up with.
TweenHandle Tweens::Width(RectTransform& t, float end, float d) { return Make(t, SizeAxisAccess<0>, Scalar(end), d); }
TweenHandle Tweens::Height(RectTransform& t, float end, float d) { return Make(t, SizeAxisAccess<1>, Scalar(end), d); }
TweenHandle Tweens::Fill(Image& t, float end, float d) { return Make(t, FillAccess, Scalar(end), d); }
TweenHandle Tweens::Fade(Image& t, float end, float d) { return Make(t, AlphaAccess, Scalar(end), d); }
TweenHandle Tweens::Tint(Image& t, Color end, float d) { return Make(t, ColorAccess, FromColor(end), d); }
TweenHandle Tweens::Fade(RawImage& t, float end, float d) { return Make(t, AlphaAccess, Scalar(end), d); }
TweenHandle Tweens::Tint(RawImage& t, Color end, float d) { return Make(t, ColorAccess, FromColor(end), d); }
TweenHandle Tweens::Fade(Text& t, float end, float d) { return Make(t, AlphaAccess, Scalar(end), d); }
TweenHandle Tweens::Tint(Text& t, Color end, float d) { return Make(t, ColorAccess, FromColor(end), d); }
TweenHandle Tweens::VisibleCharacters(Text& t, int end, float d) {
    return Make(t, VisibleCharactersAccess, Scalar(static_cast<float>(end)), d);
}
TweenHandle Tweens::Fade(CanvasGroup& t, float end, float d) { return Make(t, GroupAlphaAccess, Scalar(end), d); }

}  // namespace engine

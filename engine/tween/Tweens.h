#pragma once

#include <functional>

#include "engine/core/math/Color.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

class Transform;
class RectTransform;
class Image;
class RawImage;
class Text;
class CanvasGroup;

/// Making and controlling tweens. Each maker returns a playing tween of `duration` seconds,
/// out-quad, on game time; its start value is read when it starts (after any delay).
class Tweens {
public:
    // Transforms.
    static TweenHandle Move(Transform& target, Vector3 end, float duration);
    static TweenHandle MoveX(Transform& target, float end, float duration);
    static TweenHandle MoveY(Transform& target, float end, float duration);
    static TweenHandle MoveZ(Transform& target, float end, float duration);
    static TweenHandle LocalMove(Transform& target, Vector3 end, float duration);
    static TweenHandle LocalMoveX(Transform& target, float end, float duration);
    static TweenHandle LocalMoveY(Transform& target, float end, float duration);
    static TweenHandle LocalMoveZ(Transform& target, float end, float duration);
    static TweenHandle Rotate(Transform& target, Vector3 endEuler, float duration, RotateMode mode = RotateMode::Fast);
    static TweenHandle LocalRotate(Transform& target, Vector3 endEuler, float duration,
                                   RotateMode mode = RotateMode::Fast);
    /// Turns by `eulerAmount` about the target's own axes, added to its local rotation as it is
    /// when the tween starts; 180 turns half round, not the short way.
    static TweenHandle LocalRotateBy(Transform& target, Vector3 eulerAmount, float duration);
    static TweenHandle Scale(Transform& target, Vector3 end, float duration);
    static TweenHandle Scale(Transform& target, float end, float duration);
    static TweenHandle ScaleX(Transform& target, float end, float duration);
    static TweenHandle ScaleY(Transform& target, float end, float duration);
    static TweenHandle ScaleZ(Transform& target, float end, float duration);
    /// Swings the local position by `punch` about `vibrato` times and settles back.
    static TweenHandle PunchPosition(Transform& target, Vector3 punch, float duration, float vibrato = 10.0f,
                                     float elasticity = 1.0f);
    static TweenHandle PunchScale(Transform& target, Vector3 punch, float duration, float vibrato = 10.0f,
                                  float elasticity = 1.0f);
    static TweenHandle PunchRotation(Transform& target, Vector3 punch, float duration, float vibrato = 10.0f,
                                     float elasticity = 1.0f);
    /// Moves to `end` (world) in `jumps` arcs of `power` height.
    static TweenHandle Jump(Transform& target, Vector3 end, float power, int jumps, float duration);
    static TweenHandle LocalJump(Transform& target, Vector3 end, float power, int jumps, float duration);

    // UI.
    static TweenHandle AnchorPos(RectTransform& target, Vector2 end, float duration);
    static TweenHandle AnchorPosX(RectTransform& target, float end, float duration);
    static TweenHandle AnchorPosY(RectTransform& target, float end, float duration);
    static TweenHandle Size(RectTransform& target, Vector2 end, float duration);
    static TweenHandle Width(RectTransform& target, float end, float duration);
    static TweenHandle Height(RectTransform& target, float end, float duration);
    static TweenHandle Fill(Image& target, float end, float duration);
    static TweenHandle Fade(Image& target, float endAlpha, float duration);
    static TweenHandle Tint(Image& target, Color end, float duration);
    static TweenHandle Fade(RawImage& target, float endAlpha, float duration);
    static TweenHandle Tint(RawImage& target, Color end, float duration);
    static TweenHandle Fade(Text& target, float endAlpha, float duration);
    static TweenHandle Tint(Text& target, Color end, float duration);
    static TweenHandle VisibleCharacters(Text& target, int end, float duration);
    static TweenHandle Fade(CanvasGroup& target, float endAlpha, float duration);

    // Plain values: the setter is called with each new value. Pair with SetTarget to tie the
    // tween to an object (material colours are tweened this way).
    static TweenHandle Value(float from, float to, float duration, std::function<void(float)> setter);
    static TweenHandle Value(Vector2 from, Vector2 to, float duration, std::function<void(Vector2)> setter);
    static TweenHandle Value(Vector3 from, Vector3 to, float duration, std::function<void(Vector3)> setter);
    static TweenHandle Value(Color from, Color to, float duration, std::function<void(Color)> setter);
    /// From whatever `getter` reads when the tween starts.
    static TweenHandle To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration);
    static TweenHandle To(std::function<Color()> getter, std::function<void(Color)> setter, Color end, float duration);

    static Sequence NewSequence();

    // Control by target (the object a tween animates or was tied to). Each returns how many
    // tweens it acted on. Only Kill reaches the members of sequences (a killed member stops and
    // its sequence plays on without it); the others act on tweens playing on their own.
    static int Kill(const Object* target, bool complete = false);
    static int Complete(const Object* target);
    static int Pause(const Object* target);
    static int Play(const Object* target);
    /// Back to the start values, paused.
    static int Rewind(const Object* target);
    static bool IsTweening(const Object* target);
    static int KillAll(bool complete = false);
    static int ActiveCount();

    /// A tween of `target` through `accessor` (new kinds of tweens are built on this).
    static TweenHandle Make(Object& target, const TweenAccessor& accessor, Vector4 end, float duration);

private:
    static Tween& NewTweener(Object* target, const TweenAccessor* accessor, Vector4 end, float duration);
    static Tween& Shaped(Transform& target, const TweenAccessor& accessor, Vector3 amount, float duration,
                         TweenShape shape);
    static TweenHandle JumpTween(Transform& target, const TweenAccessor& accessor, Vector3 end, float power, int jumps,
                                 float duration);
    static TweenHandle Punch(Transform& target, const TweenAccessor& accessor, Vector3 punch, float duration,
                             float vibrato, float elasticity);
    static TweenHandle Rotation(Transform& target, const TweenAccessor& accessor, Vector3 end, float duration,
                                RotateMode mode);
    static TweenHandle ValueTween(Vector4 from, Vector4 to, float duration, std::function<void(const Vector4&)> setter);
    static TweenHandle GetterTween(std::function<Vector4()> getter, std::function<void(const Vector4&)> setter,
                                   Vector4 end, float duration);
};

}  // namespace engine

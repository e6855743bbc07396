/*
 * Builds the ready-made tweens for transforms, plain values and sequences. A property tween pairs
 * a target with an accessor, a constant pair of get and set functions that packs the property into
 * a Vector4; a value tween carries its own setter and either a fixed start or a getter. Each
 * factory takes a tween from the TweenSystem through NewTweener, fills in what its kind needs and
 * returns a handle. Nothing is animated here: the tween is already in the running list and moves
 * when the system next advances, so settings chained onto the handle still arrive in time. The
 * target-wide calls at the end forward to the system.
 */
#include "engine/tween/Tweens.h"

#include <memory>
#include <optional>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/core/math/Quaternion.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/TweenValues.h"

namespace engine {
namespace {

using namespace TweenValues;

TweenSystem& System() { return World::Current().System<TweenSystem>(); }

// The cast is unchecked, so the accessors below may only be paired with a target that is a
// Transform; the factories ensure this by taking a Transform&.
Transform& AsTransform(Object& target) { return static_cast<Transform&>(target); }

// Lambdas without captures convert to plain function pointers, which lets an accessor be a
// constant. Tweens keep its address, both to call it and to tell properties apart.
constexpr TweenAccessor PositionAccess{[](Object& t) { return Vector4(AsTransform(t).Position()); },
                                       [](Object& t, const Vector4& v) { AsTransform(t).SetPosition(v.Xyz()); }};
constexpr TweenAccessor LocalPositionAccess{
    [](Object& t) { return Vector4(AsTransform(t).LocalPosition()); },
    [](Object& t, const Vector4& v) { AsTransform(t).SetLocalPosition(v.Xyz()); }};
// One constant per axis, with the value carried in x whatever the axis. The setter reads the
// current position again and replaces a single component, so a MoveX and a MoveY can run on one
// transform together without undoing each other.
template <int Axis>
constexpr TweenAccessor PositionAxisAccess{
    [](Object& t) { return Vector4(AsTransform(t).Position()[Axis], 0, 0, 0); },
    [](Object& t, const Vector4& v) { AsTransform(t).SetPosition(WithAxis<Axis>(AsTransform(t).Position(), v.x)); }};
template <int Axis>
constexpr TweenAccessor LocalPositionAxisAccess{
    [](Object& t) { return Vector4(AsTransform(t).LocalPosition()[Axis], 0, 0, 0); },
    [](Object& t, const Vector4& v) {
        // The other two components come from the transform at this moment, not from the start of
        // the tween.
        AsTransform(t).SetLocalPosition(WithAxis<Axis>(AsTransform(t).LocalPosition(), v.x));
    }};
// Angles are carried as three plain numbers, so between start and end each axis is blended by
// itself.
constexpr TweenAccessor EulerAccess{[](Object& t) { return Vector4(AsTransform(t).EulerAngles()); },
                                    [](Object& t, const Vector4& v) { AsTransform(t).SetEulerAngles(v.Xyz()); }};
constexpr TweenAccessor LocalEulerAccess{
    [](Object& t) { return Vector4(AsTransform(t).LocalEulerAngles()); },
    [](Object& t, const Vector4& v) { AsTransform(t).SetLocalEulerAngles(v.Xyz()); }};
constexpr TweenAccessor ScaleAccess{[](Object& t) { return Vector4(AsTransform(t).LocalScale()); },
                                    [](Object& t, const Vector4& v) { AsTransform(t).SetLocalScale(v.Xyz()); }};
// Works like the position axes: the two scale components not being tweened keep their current
// values.
template <int Axis>
constexpr TweenAccessor ScaleAxisAccess{
    [](Object& t) { return Vector4(AsTransform(t).LocalScale()[Axis], 0, 0, 0); },
    [](Object& t, const Vector4& v) {
        AsTransform(t).SetLocalScale(WithAxis<Axis>(AsTransform(t).LocalScale(), v.x));
    }};

}  // namespace

// The common base of all tweeners. The accessor is stored as a pointer and must outlive the tween,
// as the constants above do. Value tweens pass null for both target and accessor and supply
// functions afterwards.
Tween& Tweens::NewTweener(Object* target, const TweenAccessor* accessor, Vector4 end, float duration) {
    Tween& tween = System().Create(false);
    tween._target.Reset(target);
    // Records that there was a target at all, so a tween made without one is not taken for one
    // whose target was destroyed.
    tween._hasTarget = target != nullptr;
    tween._accessor = accessor;
    tween._endValue = end;
    // Negative durations become 0, and so does NaN, since it fails the comparison.
    tween._duration = duration > 0.0f ? duration : 0.0f;
    return tween;
}

TweenHandle Tweens::Make(Object& target, const TweenAccessor& accessor, Vector4 end, float duration) {
    return TweenHandle(&NewTweener(&target, &accessor, end, duration));
}

Tween& Tweens::Shaped(Transform& target, const TweenAccessor& accessor, Vector3 amount, float duration,
                      TweenShape shape) {
    // The amount travels in the end value, and the shape decides its meaning: the size of the
    // swing for a punch, the destination for a jump.
    Tween& tween = NewTweener(&target, &accessor, Vector4(amount), duration);
    tween._shape = shape;
    return tween;
}

TweenHandle Tweens::Punch(Transform& target, const TweenAccessor& accessor, Vector3 punch, float duration,
                          float vibrato, float elasticity) {
    Tween& tween = Shaped(target, accessor, punch, duration, TweenShape::Punch);
    tween._vibrato = vibrato;
    // Elasticity is limited to 0 to 1, so 1.5 is stored as 1; vibrato is stored as given.
    tween._elasticity = Mathf::Clamp01(elasticity);
    return TweenHandle(&tween);
}

TweenHandle Tweens::JumpTween(Transform& target, const TweenAccessor& accessor, Vector3 end, float power, int jumps,
                              float duration) {
    Tween& tween = Shaped(target, accessor, end, duration, TweenShape::Jump);
    tween._jumpPower = power;
    // There is at least one arc: 0 or -2 jumps become 1.
    tween._jumps = jumps > 0 ? jumps : 1;
    return TweenHandle(&tween);
}

TweenHandle Tweens::Rotation(Transform& target, const TweenAccessor& accessor, Vector3 end, float duration,
                             RotateMode mode) {
    Tween& tween = NewTweener(&target, &accessor, Vector4(end), duration);
    // Marks the three numbers as angles, so that the rotate mode applies to them.
    tween._isRotation = true;
    tween._rotateMode = mode;
    return TweenHandle(&tween);
}

TweenHandle Tweens::Move(Transform& t, Vector3 end, float d) { return Make(t, PositionAccess, Vector4(end), d); }
// The end is a single number packed into x; the template argument picks the axis it is written to,
// 0 for x, 1 for y and 2 for z.
TweenHandle Tweens::MoveX(Transform& t, float end, float d) { return Make(t, PositionAxisAccess<0>, Scalar(end), d); }
TweenHandle Tweens::MoveY(Transform& t, float end, float d) { return Make(t, PositionAxisAccess<1>, Scalar(end), d); }
TweenHandle Tweens::MoveZ(Transform& t, float end, float d) { return Make(t, PositionAxisAccess<2>, Scalar(end), d); }
TweenHandle Tweens::LocalMove(Transform& t, Vector3 end, float d) {
    return Make(t, LocalPositionAccess, Vector4(end), d);
}
TweenHandle Tweens::LocalMoveX(Transform& t, float end, float d) {
    return Make(t, LocalPositionAxisAccess<0>, Scalar(end), d);
}
TweenHandle Tweens::LocalMoveY(Transform& t, float end, float d) {
    return Make(t, LocalPositionAxisAccess<1>, Scalar(end), d);
}
TweenHandle Tweens::LocalMoveZ(Transform& t, float end, float d) {
    return Make(t, LocalPositionAxisAccess<2>, Scalar(end), d);
}
TweenHandle Tweens::Rotate(Transform& t, Vector3 end, float d, RotateMode mode) {
    return Rotation(t, EulerAccess, end, d, mode);
}
TweenHandle Tweens::LocalRotate(Transform& t, Vector3 end, float d, RotateMode mode) {
    return Rotation(t, LocalEulerAccess, end, d, mode);
}
TweenHandle Tweens::LocalRotateBy(Transform& t, Vector3 amount, float d) {
    // The start rotation is read at the first step and not here, so a delayed tween or a later
    // sequence member turns from where the object stands by then. It is shared because
    // std::function may copy the lambda, and all copies must see the same start.
    auto start = std::make_shared<std::optional<Quaternion>>();
    // Tweens a fraction from 0 to 1 instead of angles. With an amount of 720 on y, a fraction of
    // 0.25 gives a turn of 180 and 0.5 gives 360, so full turns are really travelled.
    return Value(0.0f, 1.0f, d,
                 [target = Ref<Transform>(&t), amount, start](float u) {
                     Transform* turned = target.Get();
                     // The setter holds its own reference to the transform and must cope with it
                     // being gone.
                     if (!turned) return;
                     if (!*start) *start = turned->LocalRotation();
                     // Each step is built from the stored start, not from the previous step, so
                     // rounding errors do not add up. Multiplying on the right applies the turn
                     // about the object's own axes.
                     turned->SetLocalRotation(**start * Quaternion::Euler(amount * u));
                 })
        .SetTarget(&t);
}
TweenHandle Tweens::Scale(Transform& t, Vector3 end, float d) { return Make(t, ScaleAccess, Vector4(end), d); }
// One number scales all three axes alike.
TweenHandle Tweens::Scale(Transform& t, float end, float d) { return Scale(t, Vector3(end, end, end), d); }
TweenHandle Tweens::ScaleX(Transform& t, float end, float d) { return Make(t, ScaleAxisAccess<0>, Scalar(end), d); }
TweenHandle Tweens::ScaleY(Transform& t, float end, float d) { return Make(t, ScaleAxisAccess<1>, Scalar(end), d); }
TweenHandle Tweens::ScaleZ(Transform& t, float end, float d) { return Make(t, ScaleAxisAccess<2>, Scalar(end), d); }

TweenHandle Tweens::PunchPosition(Transform& t, Vector3 punch, float d, float vibrato, float elasticity) {
    // Punches act on local values, so the swing is relative to the parent and goes along when the
    // parent moves.
    return Punch(t, LocalPositionAccess, punch, d, vibrato, elasticity);
}
TweenHandle Tweens::PunchScale(Transform& t, Vector3 punch, float d, float vibrato, float elasticity) {
    return Punch(t, ScaleAccess, punch, d, vibrato, elasticity);
}
TweenHandle Tweens::PunchRotation(Transform& t, Vector3 punch, float d, float vibrato, float elasticity) {
    // Goes through Punch and not Rotation, so the angles swing as plain numbers and no rotate mode
    // is set.
    return Punch(t, LocalEulerAccess, punch, d, vibrato, elasticity);
}
TweenHandle Tweens::Jump(Transform& t, Vector3 end, float power, int jumps, float d) {
    // Jumps in world space, while LocalJump below uses the parent's space; the arcs run along y of
    // the space chosen.
    return JumpTween(t, PositionAccess, end, power, jumps, d);
}
TweenHandle Tweens::LocalJump(Transform& t, Vector3 end, float power, int jumps, float d) {
    return JumpTween(t, LocalPositionAccess, end, power, jumps, d);
}

TweenHandle Tweens::ValueTween(Vector4 from, Vector4 to, float duration, std::function<void(const Vector4&)> setter) {
    Tween& tween = NewTweener(nullptr, nullptr, to, duration);
    tween._start = from;
    // The start is given, so nothing has to be read from outside. Without this flag the start
    // would have to come from an accessor or a getter.
    tween._explicitStart = true;
    tween._setter = std::move(setter);
    return TweenHandle(&tween);
}

TweenHandle Tweens::GetterTween(std::function<Vector4()> getter, std::function<void(const Vector4&)> setter,
                                Vector4 end, float duration) {
    Tween& tween = NewTweener(nullptr, nullptr, end, duration);
    // No explicit start is set: the getter supplies it, so the tween sets out from the value as it
    // is then, not as it was when this was called.
    tween._getter = std::move(getter);
    tween._setter = std::move(setter);
    return TweenHandle(&tween);
}

TweenHandle Tweens::Value(float from, float to, float d, std::function<void(float)> setter) {
    // The wrapper unpacks x and calls the setter without testing it, so the setter must hold a
    // callable; an empty std::function would throw when called.
    return ValueTween(Scalar(from), Scalar(to), d, [setter = std::move(setter)](const Vector4& v) { setter(v.x); });
}
TweenHandle Tweens::Value(Vector2 from, Vector2 to, float d, std::function<void(Vector2)> setter) {
    return ValueTween(Vector4(from), Vector4(to), d,
                      [setter = std::move(setter)](const Vector4& v) { setter(Vector2(v.x, v.y)); });
}
TweenHandle Tweens::Value(Vector3 from, Vector3 to, float d, std::function<void(Vector3)> setter) {
    return ValueTween(Vector4(from), Vector4(to), d,
                      [setter = std::move(setter)](const Vector4& v) { setter(v.Xyz()); });
}
TweenHandle Tweens::Value(Color from, Color to, float d, std::function<void(Color)> setter) {
    // The four channels travel as x, y, z and w and are blended separately, alpha included.
    return ValueTween(FromColor(from), FromColor(to), d,
                      [setter = std::move(setter)](const Vector4& v) { setter(ToColor(v)); });
}
TweenHandle Tweens::To(std::function<float()> getter, std::function<void(float)> setter, float end, float d) {
    // Both functions are moved into the tween and called later, so whatever they capture by
    // reference must live as long as the tween does.
    return GetterTween([getter = std::move(getter)] { return Scalar(getter()); },
                       [setter = std::move(setter)](const Vector4& v) { setter(v.x); }, Scalar(end), d);
}
TweenHandle Tweens::To(std::function<Color()> getter, std::function<void(Color)> setter, Color end, float d) {
    return GetterTween([getter = std::move(getter)] { return FromColor(getter()); },
                       [setter = std::move(setter)](const Vector4& v) { setter(ToColor(v)); }, FromColor(end), d);
}

// Starts with no members and a length of 0, so the first Append lands at 0. It has no target until
// SetTarget gives it one.
Sequence Tweens::NewSequence() { return Sequence(&System().Create(true)); }

// Reaches members inside sequences as well, whereas Complete, Pause, Play and Rewind below act on
// tweens that play on their own.
int Tweens::Kill(const Object* target, bool complete) { return System().Kill(target, complete); }
int Tweens::Complete(const Object* target) { return System().Complete(target); }
int Tweens::Pause(const Object* target) { return System().Pause(target); }
int Tweens::Play(const Object* target) { return System().Play(target); }
int Tweens::Rewind(const Object* target) { return System().Rewind(target); }
bool Tweens::IsTweening(const Object* target) { return System().IsTweening(target); }
int Tweens::KillAll(bool complete) { return System().KillAll(complete); }
int Tweens::ActiveCount() { return System().ActiveCount(); }

}  // namespace engine

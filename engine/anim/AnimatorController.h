#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math/Vector4.h"
#include "engine/serial/MathCodecs.h"

namespace engine {

/// One key of a track: a time in seconds and a value (x, y, z as a vector, r, g, b, a as a
/// colour, x > 0.5 as on for the active flag) or a sprite path.
struct AnimationKey {
    float Time = 0.0f;
    Vector4 Value;
    std::string Sprite;

    template <class V>
    void Fields(V& v) {
        v("time", Time);
        v("value", Value);
        v("sprite", Sprite);
    }
};

/// What a track animates on the object at `Path` below the animator ("" is its own object).
enum class AnimatedProperty { LocalPosition, LocalEulerAngles, LocalScale, Color, Sprite, Active };

/// Keys of one property, sampled linearly (sprites and the active flag step).
struct AnimationTrack {
    std::string Path;
    AnimatedProperty Property = AnimatedProperty::LocalPosition;
    std::vector<AnimationKey> Keys;

    /// The key values at `time` (keys sorted by time; before the first and after the last hold).
    Vector4 Sample(float time) const;
    const std::string& SampleSprite(float time) const;

    template <class V>
    void Fields(V& v) {
        v("path", Path);
        v("property", Property);
        v("keys", Keys);
    }
};

/// Calls the operation `Function` on the animator's object when the state passes `Time`
/// (normalised, 0 to 1, once per loop).
struct AnimationEvent {
    float Time = 0.0f;
    std::string Function;

    template <class V>
    void Fields(V& v) {
        v("time", Time);
        v("function", Function);
    }
};

struct AnimatorState {
    std::string Name;
    /// Seconds of one play; a state without tracks still runs for its length.
    float Length = 1.0f;
    bool Loop = false;
    float Speed = 1.0f;
    std::vector<AnimationTrack> Tracks;
    std::vector<AnimationEvent> Events;

    template <class V>
    void Fields(V& v) {
        v("name", Name);
        v("length", Length);
        v("loop", Loop);
        v("speed", Speed);
        v("tracks", Tracks);
        v("events", Events);
    }
};

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string Name;
    AnimatorParameterType Type = AnimatorParameterType::Bool;
    float Default = 0.0f;

    template <class V>
    void Fields(V& v) {
        v("name", Name);
        v("type", Type);
        v("default", Default);
    }
};

enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    std::string Parameter;
    ConditionMode Mode = ConditionMode::If;
    float Threshold = 0.0f;

    template <class V>
    void Fields(V& v) {
        v("parameter", Parameter);
        v("mode", Mode);
        v("threshold", Threshold);
    }
};

/// Moves from `From` (empty: any state) to `To` when every condition holds and, with an exit
/// time, once the state's normalised time reached it.
struct AnimatorTransition {
    std::string From;
    std::string To;
    std::vector<AnimatorCondition> Conditions;
    bool HasExitTime = false;
    float ExitTime = 1.0f;

    template <class V>
    void Fields(V& v) {
        v("from", From);
        v("to", To);
        v("conditions", Conditions);
        v("hasExitTime", HasExitTime);
        v("exitTime", ExitTime);
    }
};

/// Animation states authored as a JSON data asset ("Animations/Door" names
/// assets/Animations/Door.json) and shared by every animator that plays them.
struct AnimatorController {
    std::string DefaultState;
    std::vector<AnimatorState> States;
    std::vector<AnimatorParameter> Parameters;
    std::vector<AnimatorTransition> Transitions;

    const AnimatorState* FindState(std::string_view name) const;

    template <class V>
    void Fields(V& v) {
        v("defaultState", DefaultState);
        v("states", States);
        v("parameters", Parameters);
        v("transitions", Transitions);
    }
};

}  // namespace engine

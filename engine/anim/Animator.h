#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {

class Transform;

/// Plays the named states of a controller on its object and the objects below: keyframed
/// transforms, colours, sprites and active flags, events, and transitions driven by
/// parameters. The default state plays each time the animator is enabled.
class Animator : public Behaviour {
public:
    enum class UpdateMode { Normal, UnscaledTime };

    /// The controller asset's path; loading it rebinds.
    const std::string& ControllerPath() const { return _controller; }
    void SetController(std::string path);
    /// A controller made in code (tests, generated content).
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* Controller() const { return _loaded.get(); }

    /// Starts `state` from its beginning; nothing when it is already playing unless `force`.
    void Play(std::string_view state, bool force = false);
    /// Starts `state` at a normalised time, even when it is playing.
    void Play(std::string_view state, float normalizedTime);
    /// Puts every animated property back to the values it had when bound, and binds again.
    void Rebind();
    void RebindAndPlay(std::string_view state);
    bool HasState(std::string_view state) const;

    const std::string& CurrentStateName() const { return _state; }
    bool IsInState(std::string_view state) const { return _state == state; }
    /// Loops so far plus the progress of the current one (it keeps growing while looping).
    float NormalizedTime() const;
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    UpdateMode GetUpdateMode() const { return _updateMode; }
    void SetUpdateMode(UpdateMode mode) { _updateMode = mode; }

    void SetBool(std::string_view name, bool value) { SetParameter(name, value ? 1.0f : 0.0f); }
    bool GetBool(std::string_view name) const { return GetParameter(name) != 0.0f; }
    void SetInteger(std::string_view name, int value) { SetParameter(name, static_cast<float>(value)); }
    int GetInteger(std::string_view name) const { return static_cast<int>(GetParameter(name)); }
    void SetFloat(std::string_view name, float value) { SetParameter(name, value); }
    float GetFloat(std::string_view name) const { return GetParameter(name); }
    /// Set until a transition uses it.
    void SetTrigger(std::string_view name) { SetParameter(name, 1.0f); }
    void ResetTrigger(std::string_view name) { SetParameter(name, 0.0f); }

    /// Advances by `seconds` (before speed); Update calls it with the frame's delta.
    void Advance(float seconds);

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    template <class V>
    void Fields(V& v) {
        v("_controller", _controller);
        v("_speed", _speed);
        v("_updateMode", _updateMode);
    }

private:
    struct Binding {
        const AnimationTrack* Track;
        Ref<Transform> Target;
    };
    struct Default {
        Ref<Transform> Target;
        AnimatedProperty Property;
        Vector4 Value;
        std::string Sprite;
    };
    struct Parameter {
        std::string Name;
        AnimatorParameterType Type;
        float Value;
    };

    void Load();
    void Bind();
    void BindState();
    void EnterState(const AnimatorState& state, float normalizedTime);
    void Sample();
    void FireEvents(float from, float to);
    void CheckTransitions();
    bool Holds(const AnimatorCondition& condition) const;
    void SetParameter(std::string_view name, float value);
    float GetParameter(std::string_view name) const;
    Parameter* FindParameter(std::string_view name);
    const Parameter* FindParameter(std::string_view name) const;
    static Vector4 Read(Transform& target, AnimatedProperty property, std::string& sprite);
    static void Write(Transform& target, AnimatedProperty property, const Vector4& value, const std::string& sprite);

    std::string _controller;
    float _speed = 1.0f;
    UpdateMode _updateMode = UpdateMode::Normal;

    std::shared_ptr<const AnimatorController> _loaded;
    std::string _loadedPath;
    std::string _state;
    const AnimatorState* _current = nullptr;
    float _time = 0.0f;  // seconds into the current state, loops included
    std::vector<Binding> _bindings;
    std::vector<Default> _defaults;
    std::vector<Parameter> _parameters;
};

}  // namespace engine

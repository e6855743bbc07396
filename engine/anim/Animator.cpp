/*
 * Plays keyframed states on the animator's object and the objects below it. Loading a controller
 * binds it: parameters are copied from it and the untouched property values recorded. Entering a
 * state resolves its tracks to transforms and shows its pose at once. Each advance then moves the
 * time, writes the sampled values, fires the events passed and last looks for a transition. The
 * current state and the bindings point into the loaded controller, so they must be dropped
 * whenever it is replaced.
 */
#include "engine/anim/Animator.h"

#include <cmath>

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Operations.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace engine {

void Animator::Awake() { Load(); }

void Animator::OnEnable() {
    // Does nothing when the path is already loaded, so parameters keep their values when the
    // animator is disabled and enabled again.
    Load();
    if (!_loaded) return;
    if (const AnimatorState* state = _loaded->FindState(_loaded->DefaultState)) EnterState(*state, 0.0f);
}

void Animator::Update() {
    Advance(_updateMode == UpdateMode::UnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

void Animator::SetController(std::string path) {
    _controller = std::move(path);
    // Loading a new path leaves no state playing; one starts with Play, Rebind or the next enable.
    Load();
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    // With the path empty, Load returns early and cannot replace this controller. Clearing the
    // loaded path too lets the former path be loaded again later.
    _controller.clear();
    _loadedPath.clear();
    _loaded = std::move(controller);
    _current = nullptr;
    _state.clear();
    Bind();
}

void Animator::Load() {
    if (_controller.empty() || _controller == _loadedPath) return;
    // Remembered before the result is known, so a path that fails is reported once and not tried
    // again on each enable.
    _loadedPath = _controller;
    _loaded = Assets::Load<AnimatorController>(_controller);
    if (!_loaded) Log::Error("Animator on '" + GetGameObject().Name() + "' has no controller '" + _controller + "'");
    _current = nullptr;
    _state.clear();
    Bind();
}

void Animator::Bind() {
    _bindings.clear();
    _parameters.clear();
    if (!_loaded) return;
    for (const AnimatorParameter& p : _loaded->Parameters) _parameters.push_back({p.Name, p.Type, p.Default});
    // The values before any state touched them, for Rebind.
    for (const AnimatorState& state : _loaded->States) {
        for (const AnimationTrack& track : state.Tracks) {
            Transform* target = track.Path.empty() ? &GetTransform() : GetTransform().Find(track.Path);
            if (!target) continue;
            bool known = false;
            // Each target and property pair is recorded once, even when several states animate it.
            // An entry from an earlier bind is kept, since the property may be in mid-animation by
            // now.
            for (const Default& d : _defaults)
                known = known || (d.Target.Get() == target && d.Property == track.Property);
            if (known) continue;
            Default d{Ref<Transform>(target), track.Property, {}, {}};
            d.Value = Read(*target, track.Property, d.Sprite);
            _defaults.push_back(std::move(d));
        }
    }
}

void Animator::BindState() {
    _bindings.clear();
    if (!_current) return;
    for (const AnimationTrack& track : _current->Tracks) {
        Transform* target = track.Path.empty() ? &GetTransform() : GetTransform().Find(track.Path);
        // The binding keeps a pointer to the track inside the controller, and a Ref to the target,
        // which Sample checks before each write.
        if (target) _bindings.push_back({&track, Ref<Transform>(target)});
        else Log::Warning("Animator state '" + _current->Name + "' animates a missing '" + track.Path + "'");
    }
}

void Animator::Rebind() {
    // The old values must be written before the list is cleared: Bind reads the properties afresh,
    // and would otherwise record animated values as the defaults. Bind also resets the parameters
    // to the controller's defaults.
    for (const Default& d : _defaults)
        if (Transform* target = d.Target.Get()) Write(*target, d.Property, d.Value, d.Sprite);
    _defaults.clear();
    _current = nullptr;
    _state.clear();
    Bind();
    if (IsActiveAndEnabled() && _loaded)
        if (const AnimatorState* state = _loaded->FindState(_loaded->DefaultState)) EnterState(*state, 0.0f);
}

void Animator::RebindAndPlay(std::string_view state) {
    // On an enabled animator this first enters the default state, including its events at time 0.
    // The forced Play then restarts the wanted state even if it is that same one.
    Rebind();
    Play(state, true);
}

bool Animator::HasState(std::string_view state) const { return _loaded && _loaded->FindState(state); }

void Animator::Play(std::string_view name, bool force) {
    const AnimatorState* state = _loaded ? _loaded->FindState(name) : nullptr;
    if (!state) {
        Log::Warning("Animator on '" + GetGameObject().Name() + "' has no state '" + std::string(name) + "'");
        return;
    }
    if (state == _current && !force) return;
    EnterState(*state, 0.0f);
}

void Animator::Play(std::string_view name, float normalizedTime) {
    if (!HasState(name)) {
        Play(name, false);  // logs the missing state
        return;
    }
    EnterState(*_loaded->FindState(name), normalizedTime);
}

void Animator::EnterState(const AnimatorState& state, float normalizedTime) {
    _current = &state;
    _state = state.Name;
    _time = normalizedTime * state.Length;
    BindState();
    Sample();
    // FireEvents leaves out the start of its range, so a start just below zero is needed for
    // events at time 0. A state started later, say at 0.5, skips the events up to and including
    // 0.5.
    if (normalizedTime == 0.0f) FireEvents(-1e-6f, 0.0f);
}

float Animator::NormalizedTime() const {
    if (!_current) return 0.0f;
    // A state without length counts as finished, which also lets a transition with exit time 1
    // leave it.
    return _current->Length > 0.0f ? _time / _current->Length : 1.0f;
}

void Animator::Advance(float seconds) {
    if (!_current) return;
    const AnimatorState* state = _current;
    const float from = NormalizedTime();
    _time += seconds * _speed * state->Speed;
    // Time stops at the end, so on later advances the range passed to FireEvents is empty and no
    // event repeats.
    if (!state->Loop) _time = Mathf::Min(_time, state->Length);
    Sample();
    FireEvents(from, NormalizedTime());
    // An event handler may have switched state; the new one is then not checked for transitions
    // until the next advance.
    if (_current == state) CheckTransitions();
}

void Animator::Sample() {
    const float length = _current->Length;
    // A looping state of length 2 at 5 s samples at 1 s.
    float t = _current->Loop && length > 0.0f ? std::fmod(_time, length) : Mathf::Min(_time, length);
    // The last frame of a finished loop shows the end, not the start again.
    if (_current->Loop && t == 0.0f && _time > 0.0f) t = length;
    for (const Binding& binding : _bindings)
        if (Transform* target = binding.Target.Get())
            Write(*target, binding.Track->Property, binding.Track->Sample(t), binding.Track->SampleSprite(t));
}

void Animator::FireEvents(float from, float to) {
    const AnimatorState* state = _current;
    // A zero step or backward play gives an empty range and fires nothing.
    if (!state || state->Events.empty() || to <= from) return;
    const Ref<Animator> self(this);
    // The range runs in loops: from 0.9 to 2.1, an event at 0.5 is tried at 0.5, 1.5 and 2.5, and
    // only 1.5 fires. The Max keeps the slightly negative start from giving loop -1.
    const int firstLoop = static_cast<int>(std::floor(Mathf::Max(from, 0.0f)));
    const int lastLoop = state->Loop ? static_cast<int>(std::floor(to)) : 0;
    for (int loop = firstLoop; loop <= lastLoop; ++loop) {
        for (const AnimationEvent& event : state->Events) {
            const float at = static_cast<float>(loop) + event.Time;
            if (at <= from || at > to) continue;
            bool handled = false;
            GameObject& object = GetGameObject();
            // The list is indexed and its size read again each time, because a handler may add or
            // remove components. Every component that has the operation is called, not just the
            // first.
            for (size_t i = 0; i < object.Components().size(); ++i) {
                Component& component = *object.Components()[i];
                if (const Operation* operation = Operations::Find(component, event.Function)) {
                    (*operation)(component, {});
                    handled = true;
                }
                if (!self || _current != state) return;  // the handler replaced the state or the animator
            }
            if (!handled)
                Log::Warning("Animation event '" + event.Function + "' of state '" + state->Name + "' has no receiver");
        }
    }
}

bool Animator::Holds(const AnimatorCondition& condition) const {
    // An unknown parameter reads as 0, so IfNot holds for it.
    const float value = GetParameter(condition.Parameter);
    switch (condition.Mode) {
        case ConditionMode::If: return value != 0.0f;
        case ConditionMode::IfNot: return value == 0.0f;
        case ConditionMode::Greater: return value > condition.Threshold;
        case ConditionMode::Less: return value < condition.Threshold;
        case ConditionMode::Equals: return value == condition.Threshold;
        case ConditionMode::NotEqual: return value != condition.Threshold;
    }
    return false;
}

void Animator::CheckTransitions() {
    if (!_loaded) return;
    // The first match in list order wins, and at most one transition is taken per call.
    for (const AnimatorTransition& transition : _loaded->Transitions) {
        if (!transition.From.empty() && transition.From != _state) continue;
        // Without this, an any-state transition would restart its own target on every advance
        // while its conditions hold.
        if (transition.To == _state && transition.From.empty()) continue;
        // A transition needs a reason: a condition or an exit time.
        if (transition.Conditions.empty() && !transition.HasExitTime) continue;
        // Normalised time keeps growing over loops, so an exit time of 0.75 delays only the first
        // loop; later the transition is free to go at any point.
        if (transition.HasExitTime && NormalizedTime() < transition.ExitTime) continue;
        bool holds = true;
        for (const AnimatorCondition& condition : transition.Conditions) holds = holds && Holds(condition);
        if (!holds) continue;
        const AnimatorState* next = _loaded->FindState(transition.To);
        if (!next) continue;
        // Only the triggers of the transition taken are used up. They are cleared before entering
        // the state, so a trigger set by its events at time 0 survives.
        for (const AnimatorCondition& condition : transition.Conditions)
            if (Parameter* p = FindParameter(condition.Parameter); p && p->Type == AnimatorParameterType::Trigger)
                p->Value = 0.0f;
        EnterState(*next, 0.0f);
        return;
    }
}

// The pointer is good only until the parameter list next grows or is rebuilt by Bind.
Animator::Parameter* Animator::FindParameter(std::string_view name) {
    for (Parameter& p : _parameters)
        if (p.Name == name) return &p;
    return nullptr;
}

const Animator::Parameter* Animator::FindParameter(std::string_view name) const {
    return const_cast<Animator*>(this)->FindParameter(name);
}

void Animator::SetParameter(std::string_view name, float value) {
    if (Parameter* p = FindParameter(name)) {
        p->Value = value;
        return;
    }
    // Parameters set before any controller names them are kept as floats.
    _parameters.push_back({std::string(name), AnimatorParameterType::Float, value});
}

float Animator::GetParameter(std::string_view name) const {
    const Parameter* p = FindParameter(name);
    return p ? p->Value : 0.0f;
}

// Packs any property into a vector, in the layout Write unpacks; `sprite` is touched only for the
// Sprite property.
Vector4 Animator::Read(Transform& target, AnimatedProperty property, std::string& sprite) {
    switch (property) {
        case AnimatedProperty::LocalPosition: return Vector4(target.LocalPosition());
        case AnimatedProperty::LocalEulerAngles: return Vector4(target.LocalEulerAngles());
        case AnimatedProperty::LocalScale: return Vector4(target.LocalScale());
        case AnimatedProperty::Color:
            if (const Graphic* graphic = target.GetGameObject().GetComponent<Graphic>()) {
                const Color& c = graphic->GetColor();
                return {c.r, c.g, c.b, c.a};
            }
            return {1, 1, 1, 1};
        case AnimatedProperty::Sprite:
            if (const Image* image = target.GetGameObject().GetComponent<Image>()) sprite = image->Sprite();
            return {};
        case AnimatedProperty::Active: return {target.GetGameObject().ActiveSelf() ? 1.0f : 0.0f, 0, 0, 0};
    }
    return {};
}

void Animator::Write(Transform& target, AnimatedProperty property, const Vector4& value, const std::string& sprite) {
    switch (property) {
        case AnimatedProperty::LocalPosition: target.SetLocalPosition(value.Xyz()); break;
        case AnimatedProperty::LocalEulerAngles: target.SetLocalEulerAngles(value.Xyz()); break;
        case AnimatedProperty::LocalScale: target.SetLocalScale(value.Xyz()); break;
        case AnimatedProperty::Color:
            if (Graphic* graphic = target.GetGameObject().GetComponent<Graphic>())
                graphic->SetColor({value.x, value.y, value.z, value.w});
            break;
        case AnimatedProperty::Sprite:
            // Sample writes every frame, so an unchanged sprite is not set again; the same goes
            // for the active flag below.
            if (Image* image = target.GetGameObject().GetComponent<Image>(); image && image->Sprite() != sprite)
                image->SetSprite(sprite, image->SpriteSize());
            break;
        case AnimatedProperty::Active:
            if (target.GetGameObject().ActiveSelf() != (value.x > 0.5f))
                target.GetGameObject().SetActive(value.x > 0.5f);
            break;
    }
}

}  // namespace engine

#include "game/actors/FruitFace.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

void FruitFace::Awake() {
    if (!_animator.Get()) _animator = GetGameObject().GetComponent<engine::Animator>();
}

void FruitFace::Start() {
    std::stable_sort(Faces.begin(), Faces.end(),
                     [](const FaceDistancePercent& a, const FaceDistancePercent& b) { return a.Percent < b.Percent; });
}

void FruitFace::Update() {
    if (_fadeTime > 0) _fadeTime -= engine::Time::DeltaTime();
}

void FruitFace::PlayState(const std::string& state) {
    // The empty name below the lowest entry changes nothing.
    if (engine::Animator* animator = _animator.Get(); animator && animator->HasState(state)) animator->Play(state);
}

void FruitFace::Play(const std::string& state) {
    _playing = state;
    PlayState(state);
}

void FruitFace::SetDeTouchedPercent(float percent, bool force) {
    if (_fadeTime > 0 && !force) return;
    const std::string* chosen = nullptr;
    for (const FaceDistancePercent& entry : Faces) {
        if (entry.Percent > percent) continue;
        if (!entry.NeedPrevAnimation.empty() && _playing != entry.NeedPrevAnimation) {
            if (_playing == entry.Animation) chosen = &entry.Animation;
            continue;
        }
        _same.clear();
        for (const FaceDistancePercent& other : Faces)
            if (other.Percent == entry.Percent) _same.push_back(&other);
        const auto keeps =
            std::find_if(_same.begin(), _same.end(), [&](const auto* e) { return e->Animation == _playing; });
        chosen = keeps != _same.end()
                     ? &_playing
                     : &_same[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(_same.size())))]->Animation;
    }
    static const std::string none;
    // As the face has always done: the state is played, `_playing` stays as it was.
    PlayState(chosen ? *chosen : none);
    _fadeTime = 1;
}

void FruitFace::SetDeTouched(bool) {
    _same.clear();
    for (const FaceDistancePercent& entry : Faces)
        if (entry.Percent == 1) _same.push_back(&entry);
    if (_same.empty()) return;
    Play(_same[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(_same.size())))]->Animation);
}

#include "game/actors/FruitFace.h"

#include <algorithm>
#include <numeric>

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

void FruitFace::GroupFaces() {
    // The entries by Percent, list order kept among equals, so that each group lies together:
    // the index breaks ties, as a stable sort would keep them, without its scratch buffer.
    _order.resize(Faces.size());
    std::iota(_order.begin(), _order.end(), size_t{0});
    std::sort(_order.begin(), _order.end(), [&](size_t a, size_t b) {
        if (Faces[a].Percent != Faces[b].Percent) return Faces[a].Percent < Faces[b].Percent;
        return a < b;
    });
    _groupOf.resize(Faces.size());
    _groups.clear();
    for (size_t at = 0; at < _order.size(); ++at) {
        const FaceDistancePercent& entry = Faces[_order[at]];
        if (at == 0 || entry.Percent != Faces[_order[at - 1]].Percent) _groups.push_back({at, 0, false});
        FaceGroup& group = _groups.back();
        ++group.Size;
        group.HasPlaying = group.HasPlaying || entry.Animation == _playing;
        _groupOf[_order[at]] = _groups.size() - 1;
    }
}

void FruitFace::SetDeTouchedPercent(float percent, bool force) {
    if (_fadeTime > 0 && !force) return;
    // Each entry that counts picks among all entries of its percent; the groups are made once
    // per choice, as a face may hold very many entries.
    GroupFaces();
    const std::string* chosen = nullptr;
    for (size_t i = 0; i < Faces.size(); ++i) {
        const FaceDistancePercent& entry = Faces[i];
        if (entry.Percent > percent) continue;
        if (!entry.NeedPrevAnimation.empty() && _playing != entry.NeedPrevAnimation) {
            if (_playing == entry.Animation) chosen = &entry.Animation;
            continue;
        }
        const FaceGroup& group = _groups[_groupOf[i]];
        chosen = group.HasPlaying
                     ? &_playing
                     : &Faces[_order[group.First +
                                     static_cast<size_t>(engine::Random::Range(0, static_cast<int>(group.Size)))]]
                            .Animation;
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

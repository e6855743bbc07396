#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Characters::Worm {
class Worm;
}
class GameSceneWorm;

/// A level worm's moods: faces by how far it is pulled out, random idle faces, and one-shot
/// faces on request, played on its character's face.
class GameSceneWormFace : public engine::Behaviour {
public:
    enum class AnimType : int { Idle = 0, Anxeity = 1, Fear = 2, Tongue = 3, Etc = 4 };

    struct Animation {
        std::string Name;
        bool IsDrag = false;
        float Percent = 0;
        std::string Audio;
        AnimType Type = AnimType::Idle;

        template <class V>
        void Fields(V& v) {
            v("Name", Name);
            v("IsDrag", IsDrag);
            v("Percent", Percent);
            v("Audio", Audio);
            v("Type", Type);
        }
    };

    /// A one-shot face of that kind: the first random one, else the first default one; with
    /// neither nothing changes, not even the running face.
    void PlayAnimation(AnimType type);
    bool IsAnimationPlaying() const { return _isAnimationPlaying; }
    const std::string& LastPlayedAnimation() const { return _lastPlayedAnimation; }

    template <class V>
    void Fields(V& v) {
        v("_worm", _worm);
        v("_randomAnimations", _randomAnimations);
        v("_defaultAnimations", _defaultAnimations);
        v("_gameSceneWorm", _gameSceneWorm);
        v("_randomAnimationTimer", _randomAnimationTimer);
        v("_defaultAnimationTimer", _defaultAnimationTimer);
    }

public:
    void Update() override;

private:
    /// The one-shot face: its start now, then its wait and deadline checked each frame.
    void StartOneShot(const Animation& animation);
    void StopOneShot() { _oneShotStep = OneShotStep::None; }
    void AdvanceOneShot();

    engine::Ref<Characters::Worm::Worm> _worm;
    std::vector<Animation> _randomAnimations;
    std::vector<Animation> _defaultAnimations;
    engine::Ref<GameSceneWorm> _gameSceneWorm;
    float _randomAnimationTimer = 3;
    float _defaultAnimationTimer = 3;
    bool _isAnimationPlaying = false;
    std::string _lastPlayedAnimation;
    /// Where the running one-shot is: waiting a frame before taking the state's length, waiting
    /// a frame before checking, checking its deadline every frame.
    enum class OneShotStep { None, TakeLength, StartChecks, Check };
    OneShotStep _oneShotStep = OneShotStep::None;
    float _oneShotDeadline = 0;
    long long _oneShotFrame = 0;
    /// Kept between frames so that choosing a random face allocates nothing.
    std::vector<const Animation*> _candidates;
};

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/ui/widgets/AnimationPlayers.h"

/// A worm idling in a home fruit: it plays its animations in random order, never the same one
/// twice in a row, with a pause of 5 to 7 real seconds after each.
class HomeWorm : public engine::Behaviour {
public:
    /// An animator state and the sound id played with it (empty for none).
    using Animation = AnimationRandomPlayWithSound::AnimAndSound;

    static constexpr int PauseMin = 2;
    static constexpr int PauseMax = 4;
    static constexpr int PauseExtra = 3;

    engine::GameObject* Body() const { return _body.Get(); }
    const std::string& LastPlayedAnimation() const { return _lastPlayedAnimation; }
    void SetWormSkin(std::shared_ptr<engine::Sprite> sprite);
    /// Starts an animation other than the last one; stops when there is none.
    void PlayRandomLoop();
    engine::Routine PlayAnim(Animation a);

    template <class V>
    void Fields(V& v) {
        v("_wormSprite", _wormSprite);
        v("_animator", _animator);
        v("_animations", _animations);
        v("_body", _body);
    }

    void Start() override { PlayRandomLoop(); }

private:
    engine::Ref<engine::SpriteRenderer> _wormSprite;
    engine::Ref<engine::Animator> _animator;
    std::vector<Animation> _animations;
    engine::Ref<engine::GameObject> _body;
    std::string _lastPlayedAnimation;
};

/*
 * Keeps a worm moving through a chain that renews itself: PlayRandomLoop picks an animation and
 * starts PlayAnim, which records its name, waits and calls PlayRandomLoop again.
 */
#include "game/meta/home/HomeWorm.h"

#include "engine/core/Random.h"
#include "game/core/audio/AudioManager.h"

void HomeWorm::SetWormSkin(std::shared_ptr<engine::Sprite> sprite) {
    if (engine::SpriteRenderer* renderer = _wormSprite.Get()) renderer->SetSprite(std::move(sprite));
}

void HomeWorm::PlayRandomLoop() {
    std::vector<const Animation*> others;
    for (const Animation& a : _animations)
        if (a.Name != _lastPlayedAnimation) others.push_back(&a);
    // A worm with a single look has nothing else to go on to.
    if (others.empty()) return;
    StartRoutine(PlayAnim(*others[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(others.size())))]));
}

engine::Routine HomeWorm::PlayAnim(Animation a) {
    if (!a.Audio.empty())
        if (AudioManager* audio = Manager<AudioManager>::Instance()) audio->PlayOneShot(a.Audio);
    _lastPlayedAnimation = a.Name;
    if (engine::Animator* animator = _animator.Get()) animator->RebindAndPlay(a.Name);
    // The upper bound is exclusive, hence the + 1: a draw of 2, 3 or 4 becomes 5, 6 or 7 seconds.
    co_await engine::WaitForSecondsRealtime(
        static_cast<float>(engine::Random::Range(PauseMin, PauseMax + 1) + PauseExtra));
    PlayRandomLoop();
}

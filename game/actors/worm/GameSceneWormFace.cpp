/*
 * Chooses which face the worm's character shows. Each Update first advances the one-shot, then
 * lets detachment override everything, then leaves a running one-shot alone, and only then picks a
 * mood face or starts a random one. PlayAnimation enters the same one-shot path from outside.
 * _isAnimationPlaying is the flag that holds the mood and random faces back.
 */
#include "game/actors/worm/GameSceneWormFace.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/actors/worm/GameSceneWorm.h"
#include "game/actors/worm/Worm.h"
#include "game/core/audio/AudioManager.h"

void GameSceneWormFace::Update() {
    // Runs before the early returns, so detachment also ends a running one-shot.
    AdvanceOneShot();
    const GameSceneWorm* worm = _gameSceneWorm.Get();
    Characters::Worm::Worm* character = _worm.Get();
    WormFace* face = character ? character->Face() : nullptr;
    if (!worm || !face) return;
    if (worm->IsDetached()) {
        face->Play("fear");
        return;
    }
    if (_isAnimationPlaying) return;
    const float now = engine::Time::GameTime();
    if (_defaultAnimationTimer < now) {
        const float percent = worm->DetachPercent();
        for (const Animation& animation : _defaultAnimations) {
            // A dragged worm takes only IsDrag entries, an undragged one takes them all. Each
            // match is played in list order, so the last match is the final request: at 0.5,
            // entries with 0, 0.3 and 0.6 play the first two. With no match the timer stays
            // expired and the next free frame tries again.
            if ((!worm->IsDrag() || animation.IsDrag) && animation.Percent < percent) {
                face->Play(animation.Name);
                _defaultAnimationTimer = now + 1;
            }
        }
    }
    if (worm->IsDrag()) return;
    if (_randomAnimationTimer < now && !_randomAnimations.empty()) {
        StopOneShot();
        _candidates.clear();
        for (const Animation& animation : _randomAnimations)
            if (animation.Name != _lastPlayedAnimation) _candidates.push_back(&animation);
        // If every random face bears the last played name, repeating it is allowed rather than
        // leaving nothing to choose from.
        if (_candidates.empty())
            for (const Animation& animation : _randomAnimations) _candidates.push_back(&animation);
        StartOneShot(*_candidates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(_candidates.size())))]);
        _randomAnimationTimer = now + 3;
    }
}

void GameSceneWormFace::PlayAnimation(AnimType type) {
    const Animation* chosen = nullptr;
    for (const Animation& animation : _randomAnimations)
        if (!chosen && animation.Type == type) chosen = &animation;
    for (const Animation& animation : _defaultAnimations)
        if (!chosen && animation.Type == type) chosen = &animation;
    // Only a face that can play stops the running one, so a missing entry never freezes it.
    if (!chosen) return;
    // Stopping resets only the step, not _isAnimationPlaying; the start that follows sets both
    // again.
    StopOneShot();
    StartOneShot(*chosen);
}

void GameSceneWormFace::StartOneShot(const Animation& animation) {
    if (!animation.Audio.empty())
        if (AudioManager* audio = Manager<AudioManager>::Instance()) audio->PlayOneShot(animation.Audio);
    _lastPlayedAnimation = animation.Name;
    _isAnimationPlaying = true;
    Characters::Worm::Worm* character = _worm.Get();
    if (WormFace* face = character ? character->Face() : nullptr) face->PlayAndRebind(animation.Name);
    // The frame that starts it has run this face's update already or runs it next; either way
    // the next step waits for the following frame.
    _oneShotStep = OneShotStep::TakeLength;
    _oneShotFrame = engine::Time::FrameCount();
}

void GameSceneWormFace::AdvanceOneShot() {
    // The frame check allows one step per frame. A one-shot started in frame 10 takes its length
    // in frame 11 and is first checked in frame 12.
    if (_oneShotStep == OneShotStep::None || engine::Time::FrameCount() == _oneShotFrame) return;
    _oneShotFrame = engine::Time::FrameCount();
    switch (_oneShotStep) {
        case OneShotStep::TakeLength: {
            Characters::Worm::Worm* character = _worm.Get();
            const float length = character && character->Face() ? character->Face()->StateInfo() : 0;
            // The face is held for 3 beyond its state's length: a length of 1.5 read at time 20
            // ends after 24.5. Without a face the length counts as 0.
            _oneShotDeadline = engine::Time::GameTime() + length + 3;
            _oneShotStep = OneShotStep::StartChecks;
            return;
        }
        case OneShotStep::StartChecks: _oneShotStep = OneShotStep::Check; [[fallthrough]];
        case OneShotStep::Check: {
            const GameSceneWorm* worm = _gameSceneWorm.Get();
            if (engine::Time::GameTime() > _oneShotDeadline || !worm || worm->IsDetached()) {
                _isAnimationPlaying = false;
                _oneShotStep = OneShotStep::None;
            }
            return;
        }
        case OneShotStep::None: return;
    }
}

/*
 * Watches how far the chest has moved from where it stood in Start, and opens it once that
 * distance exceeds the range. Open can also be called directly, and _isOpened makes later calls do
 * nothing.
 */
#include "game/mechanisms/Chest.h"

#include "game/core/audio/AudioManager.h"
#include "game/core/events/EventManager.h"

void Chest::Awake() {
    if (engine::Rigidbody* body = _rigidbody.Get()) body->SetSleepThreshold(0);
}

void Chest::Start() { _startPlace = GetTransform().Position(); }

void Chest::Update() {
    if (!_isOpened && IsOutside()) Open();
}

bool Chest::IsOutside() const {
    // The comparison is strict: a chest exactly at its range stays closed.
    return engine::Vector3::Distance(_startPlace + _offset, GetTransform().Position() + _offset) > _openRange;
}

void Chest::Open() {
    if (_isOpened) return;
    // Set before the event goes out, so a listener that calls Open again gets no second opening.
    _isOpened = true;
    if (engine::Animator* animator = _animator.Get()) animator->Play(OpenState);
    Manager<EventManager>::Instance()->Publish(LevelChestOpenEvent{this});
    if (_openClip.empty()) return;
    if (AudioManager* audio = Manager<AudioManager>::Instance()) audio->PlayOneShot(_openClip);
}

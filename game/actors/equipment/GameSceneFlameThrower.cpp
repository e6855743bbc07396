/*
 * Turns a held pointer into a sideways slide and a burning flame, and a release into a flame that
 * shrinks frame by frame. The click handlers only set `_pressed`, the grab offset and the sound;
 * Update reads that flag every frame and calls Burn or BurnStop. The fire zone's box is the shared
 * measure of the flame: its y size sets the particle lifetime and tells the stopping routine when
 * to end. Scorching is handed on to the burner.
 */
#include "game/actors/equipment/GameSceneFlameThrower.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "game/actors/GameSceneMiteFruit.h"
#include "game/actors/equipment/GameSceneFlameThrowerBurner.h"
#include "game/actors/equipment/GameSceneFlameThrowerFireZone.h"
#include "game/core/audio/AudioManager.h"

namespace {
// A press is refused while the selected UI object is on this layer.
constexpr int InterfaceLayer = 5;
}  // namespace

// The box starts at zero size, so there is no flame length until the zone is fired. The position
// taken here becomes the fixed centre of the sliding range.
void GameSceneFlameThrower::Start() {
    if (GameSceneFlameThrowerFireZone* zone = _fireZone.Get())
        if (engine::BoxCollider* box = zone->Collider()) box->SetSize({0, 0, 0});
    for (const auto& particles : Particles())
        if (particles) particles->Stop();
    if (GameSceneFlameThrowerBurner* burner = _burner.Get())
        burner->SetTarget(engine::FindObjectOfType<GameSceneMiteFruit>());
    _startPlace = GetTransform().Position();
}

// The flag is set before the lookup, so a thrower without a flame object searches once and keeps
// an empty list. Callers still check each Ref, which can be null.
const std::vector<engine::Ref<engine::ParticleSystem>>& GameSceneFlameThrower::Particles() {
    if (_particlesGathered) return _particles;
    _particlesGathered = true;
    if (const engine::GameObject* flame = _particleSystem.Get()) {
        std::vector<engine::ParticleSystem*> found;
        flame->GetComponentsInChildren(found, true);
        for (engine::ParticleSystem* particles : found) _particles.emplace_back(particles);
    }
    return _particles;
}

// `mouseZCoord` must be set before GetMouseWorldPosition(), which reads it. The offset keeps the
// thrower from jumping to the pointer: grabbed at pointer x 1.3 with the thrower at 1.0, it is
// -0.3, so moving the pointer to 2.3 asks for 2.0.
void GameSceneFlameThrower::TryDownClick() {
    if (const engine::GameObject* selected = engine::EventSystem::Current().CurrentSelectedGameObject();
        selected && selected->Layer() == InterfaceLayer) {
        _pressed = false;
        return;
    }
    _pressed = true;
    if (const engine::Camera* camera = engine::Camera::Main())
        mouseZCoord = camera->WorldToScreenPoint(GetTransform().Position()).z;
    mouseOffset = GetTransform().Position() - GetMouseWorldPosition();
    if (AudioManager* audio = Manager<AudioManager>::Instance()) audio->PlayOneShot("pg_flamer_start");
}

// The track is stopped but kept, so the next press can replay it. The flame itself is put out by
// the next Update.
void GameSceneFlameThrower::TryUpClick() {
    _pressed = false;
    if (_track)
        if (AudioManager* audio = Manager<AudioManager>::Instance()) audio->StopTrack(_track);
}

engine::Vector3 GameSceneFlameThrower::GetMouseWorldPosition() const {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return GetTransform().Position();
    engine::Vector3 screen = engine::Input::MousePosition();
    screen.z = mouseZCoord;
    return camera->ScreenToWorldPoint(screen);
}

// A box 3 high and a start speed of 6 give 3 / 6 = 0.5 seconds at MultiplyFire 1. Systems with
// zero speed are skipped, as they would divide by zero. Without a box the length is 0.
void GameSceneFlameThrower::SetParticleLifeTime() {
    const GameSceneFlameThrowerFireZone* zone = _fireZone.Get();
    const engine::BoxCollider* box = zone ? zone->Collider() : nullptr;
    const float length = box ? box->Size().y : 0;
    for (const auto& ref : Particles())
        if (engine::ParticleSystem* particles = ref.Get(); particles && particles->StartSpeed != 0)
            particles->StartLifetime = length / particles->StartSpeed * MultiplyFire;
}

void GameSceneFlameThrower::Update() {
    // Runs before the press check so that particles also shorten while a released flame is
    // shrinking.
    SetParticleLifeTime();
    if (!_pressed) {
        BurnStop();
        return;
    }
    if (AudioManager* audio = Manager<AudioManager>::Instance()) {
        // A missing or destroyed track is created anew; one that was merely stopped, by a release
        // or a pause, is started again.
        if (!_track || _track->IsDestroyed()) _track = audio->PlayTrack("pg_flamer_loop", true);
        else if (!_track->IsPlaying()) audio->PlayTrack(_track, false, true);
    }
    for (const auto& ref : Particles())
        if (engine::ParticleSystem* particles = ref.Get(); particles && !particles->IsPlaying()) particles->Play();
    const float target = GetMouseWorldPosition().x + mouseOffset.x;
    engine::Vector3 position = GetTransform().Position();
    // Moves smaller than `_minDistance` are ignored. With a start x of 2 and a move distance of 5,
    // the thrower stays between -3 and 7; y and z are left alone.
    if (std::fabs(target - position.x) >= _minDistance) {
        position.x = std::clamp(target, _startPlace.x - _moveDistance, _startPlace.x + _moveDistance);
        GetTransform().SetPosition(position);
    }
    Burn();
}

// Called every frame while held. Looping is switched on only at the first call, because
// SetLoopParticle(true) also clears live particles and would wipe the flame each frame.
void GameSceneFlameThrower::Burn() {
    if (!_isBurning) SetLoopParticle(true);
    _isBurning = true;
    if (GameSceneFlameThrowerFireZone* zone = _fireZone.Get()) zone->Fire();
}

void GameSceneFlameThrower::SetLoopParticle(bool loop) {
    for (const auto& ref : Particles())
        if (engine::ParticleSystem* particles = ref.Get()) {
            particles->Looping = loop;
            if (loop) particles->Clear();
        }
}

// Update calls this on every frame without a press, so the early return keeps the routine from
// being restarted each time. An older routine is stopped first, so two never shrink the box
// together.
void GameSceneFlameThrower::BurnStop() {
    if (!_isBurning) return;
    _isBurning = false;
    if (_stopRoutine) StopRoutine(_stopRoutine);
    _stopRoutine = StartRoutine(StopBurning());
}

// The zone is fetched again after each wait because it may be gone by then. The loop ends when the
// box is missing or its y size reaches 0, so it relies on FireStop() lowering that size.
engine::Routine GameSceneFlameThrower::StopBurning() {
    SetLoopParticle(false);
    while (true) {
        GameSceneFlameThrowerFireZone* zone = _fireZone.Get();
        const engine::BoxCollider* box = zone ? zone->Collider() : nullptr;
        if (!box || box->Size().y <= 0) break;
        zone->FireStop();
        co_await engine::NextFrame();
    }
}

// A collider with no fruit above it passes null, which SetTarget ignores, so the previous fruit
// stays the target.
void GameSceneFlameThrower::BurnTarget(engine::Collider* collider) {
    if (!collider) return;
    if (GameSceneFlameThrowerBurner* burner = _burner.Get())
        burner->SetTarget(collider->GetGameObject().GetComponentInParent<GameSceneMiteFruit>());
}

void GameSceneFlameThrower::SetBurnZone(const std::vector<engine::Vector3>& points) {
    if (GameSceneFlameThrowerBurner* burner = _burner.Get()) burner->SetBurnZone(points);
}

// Only the sound is stopped; if the thrower is still held afterwards, Update restarts the same
// track.
void GameSceneFlameThrower::OnApplicationPause(bool paused) {
    if (!paused || !_track || !_track->IsPlaying()) return;
    if (AudioManager* audio = Manager<AudioManager>::Instance()) audio->StopTrack(_track);
}

void GameSceneFlameThrower::OnDestroy() {
    if (!_track || !AudioManager::IsExist()) return;
    if (AudioManager* audio = Manager<AudioManager>::Instance()) audio->RemoveTrack(_track);
}

/*
 * Runs a worm as a chain of hinged parts that grows when stretched, draws back in while it has
 * more parts than at the start, and comes loose at its limit. _parts runs from the free end to the
 * newest part, which is held near _startPos; parts are added and removed at that end. Start builds
 * and measures the chain before the physics steps rely on its lengths. Each step measures the
 * stretch, sets the drag, detaches or grows, pulls the held end and stores the new length.
 * Detaching or locking control ends these steps.
 */
#include "game/actors/worm/GameSceneWorm.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/actors/worm/GameSceneWormFace.h"
#include "game/actors/worm/GameSceneWormHead.h"
#include "game/actors/worm/GameSceneWormLineRender.h"
#include "game/actors/worm/GameSceneWormPart.h"
#include "game/actors/worm/GameSceneWormTail.h"
#include "game/actors/worm/Worm.h"
#include "game/core/events/EventManager.h"
#include "game/core/utils/Utils.h"
#include "game/profile/Worm.h"

namespace {
const engine::Vector3 Up{0, 1, 0};
}

// The index must be below the number of parts. A part that is gone counts as standing at
// _startPos.
engine::Vector3 GameSceneWorm::PositionOf(size_t index) const {
    const GameSceneWormPart* part = _parts[index].Get();
    return part ? part->GetTransform().Position() : _startPos;
}

bool GameSceneWorm::IsGameRunning() const { return !engine::World::Current().IsQuitting(); }

// The flag belongs to the caller, one per kind of problem, so a fault met in each physics step is
// logged once.
void GameSceneWorm::LogOnce(bool& logged, const std::string& message) const {
    if (logged) return;
    logged = true;
    engine::Log::Error(message + " (worm " + GetGameObject().Name() + ")");
}

// Measures the chain by way of _startPos: the gaps up to the second last part, from there to
// _startPos, and from _startPos to the last part. With 4 parts that is 0-1, 1-2, 2 to start and
// start to 3.
float GameSceneWorm::GetLength() const {
    const size_t n = _parts.size();
    if (n == 0) return 0;
    if (n == 1) return (PositionOf(0) - _startPos).Magnitude();
    float length = 0;
    // Written as i + 2 < n because n - 2 would wrap around for small unsigned counts.
    for (size_t i = 0; i + 2 < n; ++i) length += (PositionOf(i) - PositionOf(i + 1)).Magnitude();
    return length + (PositionOf(n - 2) - _startPos).Magnitude() + (PositionOf(n - 1) - _startPos).Magnitude();
}

// Returns how far the chain is stretched beyond its resting length, less a slack of 0.3, and
// updates _isEnd on the way.
float GameSceneWorm::CheckDist() {
    const size_t n = _parts.size();
    _isEnd = static_cast<float>(n) * _distancePerSegment / _maxLength >= 1;
    if (n == 0) return 0;
    // The last part's distance is also in GetLength, so it cancels out. With 4 parts, resting gaps
    // of 0.5, measured gaps adding up to 1 and the third part 1.4 from the start, the stretch is
    // 2.4 - 1.5 = 0.9, and 0.6 is returned.
    const float rest =
        (PositionOf(n - 1) - _startPos).Magnitude() + _currentStaticLengthPart * static_cast<float>(n - 1);
    const float s = GetLength() - rest;
    return s > 0.3f ? s - 0.3f : 0;
}

engine::Vector3 GameSceneWorm::PushDirection() const {
    const GameSceneWormHead* head = _head.Get();
    const GameSceneWormTail* tail = _tail.Get();
    if (!head || !tail) return {};
    const engine::Vector3 d = head->GetTransform().Position() - tail->GetTransform().Position();
    // Head and tail at one point have no direction between them, so the result is zero instead of
    // a division by nothing.
    return d.Magnitude() <= 0.00001f ? engine::Vector3{} : d.Normalized();
}

// The share of the way from the start length to the full length: with 2 and 6, a current length of
// 4 gives 0.5. Below the start length it stays slightly above 0, and it is not capped at 1.
float GameSceneWorm::DetachPercent() const {
    const float range = _maxLength - _startLength;
    if (range == 0) {
        LogOnce(_loggedLengths, "Worm full length equals its start length");
        return 0;
    }
    float out = _currentLength - _startLength;
    if (out < 0) out = 0.01f;
    return out / range;
}

// Set-up

void GameSceneWorm::Start() {
    Build();
    if (_parts.size() < 2) LogOnce(_loggedShort, "Worm has fewer than 2 segments");
    if (_preSpawn && IsGameRunning()) {
        // Makes the parts the worm may still grow by, so that growing need not instantiate them in
        // play. With lengths 2 and 5, k runs from 4 to 9 and makes 6 spares.
        for (float k = 2 * _startLength; k < 2 * _maxLength; k += 1) {
            engine::GameObject* made = engine::Instantiate(_partTemplate.Path, &GetTransform());
            GameSceneWormPart* part = made ? made->GetComponent<GameSceneWormPart>() : nullptr;
            if (!part) continue;
            if (!_canDetach)
                if (AttachPlaceV2* attach = part->AttachPlace()) attach->SetCanDetach(false);
            made->SetActive(false);
            _catchParts.push_back(part);
        }
    }
    const size_t n = _parts.size();
    // The gap between the first two parts is the resting gap that CheckDist compares against.
    if (n >= 2) _currentStaticLengthPart = (PositionOf(0) - PositionOf(1)).Magnitude();
    if (n >= 1) {
        // Build does not set _startPos when it keeps existing parts, so it is derived here: 4
        // parts spaced 0.5 put it 1.5 above the first. GetLength below needs it.
        _startPos = PositionOf(0) + Up * (_distancePerSegment * static_cast<float>(n - 1));
        _pointStart = _parts[0];
    }
    _currentStaticLengthTotal = GetLength();
    _currentLength = _currentStaticLengthTotal;
    if (engine::Transform* container = _partsContainer.Get())
        _movePlace = container->Position() + Up * _distancePerSegment;
    if (GameSceneWormTail* tail = _tail.Get()) tail->Init(this);
    if (GameSceneWormHead* head = _head.Get()) head->Init(this);
    // ApplyDragRules compares with this count to tell that the worm is back at its start.
    _startSegments = static_cast<int>(n);
    OnDragEvent.Invoke();
}

void GameSceneWorm::Build() {
    engine::Transform* container = _partsContainer.Get();
    const float start = 2 * _startLength;
    // Parts already laid out are kept only if there are enough of them, they match the container's
    // children in number and none is gone. Otherwise the container is emptied and the chain is
    // built anew.
    bool keep = static_cast<float>(_parts.size()) >= start && start >= 3 && container &&
                static_cast<int>(_parts.size()) == container->ChildCount();
    if (keep) {
        for (const auto& part : _parts)
            if (!part.Get()) keep = false;
        if (keep)
            for (const auto& part : _parts) part->Init(this);
        else _parts.clear();
    }
    if (keep) return;
    if (container) Utils::ClearChildObjectsImmidiately(*container);
    _parts.clear();
    for (int k = 0; static_cast<float>(k) < start; ++k) {
        const engine::Vector3 base = !_parts.empty() ? PositionOf(0)
                                     : container     ? container->Position()
                                                     : GetTransform().Position();
        // SpawnPart places the new part at _startPos, so this is moved up one spacing per part,
        // measured from the first.
        _startPos = base + Up * (_distancePerSegment * static_cast<float>(k));
        SpawnPart();
    }
}

void GameSceneWorm::Recreate() {
    // An empty list fails Build's test for keeping parts, which forces a full rebuild.
    _parts.clear();
    Build();
}

// Segments

void GameSceneWorm::SpawnPart() {
    // Growth stops once the count has passed twice _maxLength.
    if (static_cast<float>(_parts.size()) > 2 * _maxLength) return;
    engine::Transform* container = _partsContainer.Get();
    const engine::Vector3 place = _parts.empty() && container ? container->Position() : _startPos;
    GameSceneWormPart* part = nullptr;
    // A spare is taken before a new part is made. If the spare is gone, the code below makes one
    // instead.
    if (_preSpawn && IsGameRunning() && !_catchParts.empty()) {
        part = _catchParts.front().Get();
        _catchParts.erase(_catchParts.begin());
        if (part) part->GetGameObject().SetActive(true);
    }
    if (!part) {
        engine::GameObject* made = _partTemplate.IsSet() && engine::Assets::Exists(_partTemplate.Path)
                                       ? engine::Instantiate(_partTemplate.Path, container)
                                       : nullptr;
        part = made ? made->GetComponent<GameSceneWormPart>() : nullptr;
        if (!part) {
            LogOnce(_loggedShort, "Worm segment template missing: " + _partTemplate.Path);
            return;
        }
        if (!_canDetach)
            if (AttachPlaceV2* attach = part->AttachPlace()) attach->SetCanDetach(false);
    }
    engine::Transform& transform = part->GetTransform();
    // Spares from Start hang on the worm itself, so they are moved into the container here.
    if (container) transform.SetParent(container);
    transform.SetPosition(place);
    Utils::RotateZ(transform, place + Up);
    // The body gets the same pose as the transform, so physics does not carry on from a reused
    // part's old place.
    if (engine::Rigidbody* body = part->Rigid()) body->SetPosition(place), body->SetRotation(transform.Rotation());
    part->GetGameObject().SetName(std::to_string(_parts.size() + 1));

    GameSceneWormPart* last = _parts.empty() ? nullptr : _parts.back().Get();
    if (!last) {
        // The first part has nothing to hang on, so its joint is removed.
        if (engine::HingeJoint* joint = part->Joint()) engine::DestroyImmediate(joint);
    } else {
        if (engine::HingeJoint* joint = part->Joint()) joint->SetConnectedBody(last->Rigid());
        if (_parts.size() >= 3) {
            const GameSceneWormPart* before = _parts[_parts.size() - 2].Get();
            // The part that was held until now takes the speed of its neighbour, so it moves along
            // with the chain.
            if (before && before->Rigid() && last->Rigid()) last->Rigid()->SetVelocity(before->Rigid()->Velocity());
        }
    }
    part->Init(this);
    _parts.push_back(part);
    _pointEnd = part;
    _pointStart = _parts.front();
    // Measured after the part is listed, so that it is included.
    _currentStaticLengthTotal = GetLength();
    if (last) {
        last->SetNext(part);
        part->SetPrev(last);
    }
    ApplyConstraints();
    // Raised last, when the part is placed, listed and linked for the listeners.
    OnCreateSegment.Invoke(part);
}

// Locks the parts on z except the last, which is the one being held; a lone part is locked too. As
// the chain grows, the former last part gets its lock here.
void GameSceneWorm::ApplyConstraints() {
    const size_t n = _parts.size();
    for (size_t i = 0; i < n; ++i)
        if (i + 1 < n || n == 1)
            if (GameSceneWormPart* part = _parts[i].Get()) part->SetZLocked();
}

void GameSceneWorm::DestroyPart() {
    // The worm never shrinks below its starting count: with _startLength 2, a fifth part can go
    // but the fourth stays.
    if (static_cast<float>(_parts.size()) <= 2 * _startLength) return;
    GameSceneWormPart* part = _parts.back().Get();
    _parts.pop_back();
    if (part) {
        // Running tweens are stopped first, so they do not go on moving a part that is shelved or
        // destroyed.
        engine::Tweens::Kill(&part->GetTransform());
        if (_preSpawn && IsGameRunning()) {
            // Put at the front, so the part shelved last is the first one reused.
            _catchParts.insert(_catchParts.begin(), part);
            part->GetGameObject().SetActive(false);
        } else {
            engine::Destroy(&part->GetGameObject());
        }
    }
    _pointEnd = _parts.empty() ? nullptr : _parts.back().Get();
    _pointStart = _parts.empty() ? nullptr : _parts.front().Get();
}

// The physics step

void GameSceneWorm::FixedUpdate() {
    if (_isLockControl || _isDetached) return;
    if (_parts.empty()) return;
    // One missing part skips the whole step, because the methods below use the parts without
    // checking them.
    for (const auto& part : _parts)
        if (!part.Get()) return;
    CheckMove();
    // CheckMove may just have detached the worm; pulling it or removing parts after that would
    // disturb a loose chain.
    if (_isDetached) return;
    Move();
    KeepUp();
    _currentLength = GetLength();
}

void GameSceneWorm::SetAllDrag(float drag) {
    for (const auto& part : _parts)
        if (part.Get() && part->Rigid()) part->Rigid()->SetDrag(drag);
}

// Runs before Move, so _isDrag still holds what the previous step decided.
void GameSceneWorm::ApplyDragRules() {
    const float now = engine::Time::GameTime();
    const float dt = engine::Time::FixedDeltaTime();
    if (UseSlowOnEnd && _isDrag) {
        if (_isStartDrag) {
            SetAllDrag(0);
            _isStartDrag = false;
        }
        engine::Rigidbody* first = _parts.front()->Rigid();
        if (static_cast<float>(_parts.size()) >= _maxLength - static_cast<float>(_partsSlow) && !_slowCoolDown) {
            if (!_slow) {
                _slow = true;
                _slowTimeCurrent = now + _slowTime;
            }
            // _slowPowerMax must be at least 0.1, since std::clamp needs its lower bound not to
            // exceed the upper.
            if (first) SetAllDrag(std::clamp(first->Drag() + dt * _slowPower, 0.1f, _slowPowerMax));
            if (_slowTimeCurrent < now) _slowCoolDown = true;
        } else {
            _slow = false;
            _slowCoolDown = false;
            _slowTimeCurrent = 0;
            for (const auto& part : _parts)
                if (engine::Rigidbody* body = part->Rigid())
                    body->SetDrag(std::clamp(body->Drag() - dt * _slowPower, 0.1f, _slowPowerMax));
        }
        return;
    }
    if (_isDrag || _isDetached) return;
    // Back at its starting count and not dragged, the worm gets its resting drag.
    if (static_cast<int>(_parts.size()) == _startSegments) {
        SetAllDrag(_dragStart);
    } else if (_isStartDrag) {
        SetAllDrag(0.1f);
        _isStartDrag = false;
    }
}

void GameSceneWorm::CheckMove() {
    // Must come before _isEnd is read, as this call updates it.
    const float s = CheckDist();
    ApplyDragRules();
    if (s > 0) {
        // At full length any stretch beyond the slack tears the worm loose. Before that, a new
        // part needs more than 0.5 on top of the 0.3 slack, so 0.8 in all.
        if (_isEnd) DeTouch();
        else if (s > 0.5f) SpawnPart();
    }
}

void GameSceneWorm::Move() {
    engine::Vector3 target = _startPos;
    GameSceneWormPart* last = _parts.back().Get();
    if (static_cast<float>(_parts.size()) > 2 * _startLength) {
        _isDrag = true;
        // With parts to spare, the held end is pulled to a point one unit above the start. With
        // _stopDist below 1 that lies past the limit at which KeepUp removes it, so the worm draws
        // in part by part.
        target = _startPos + Up;
        _isStartDrag = true;
        if (_currentLength - _startLength > 1) OnDragEvent.Invoke();
    } else {
        _isDrag = false;
        // Close enough to the start, no force is added, which keeps the held part from being
        // pushed back and forth.
        if ((last->GetTransform().Position() - target).Magnitude() < _stopDist) {
            _movePlace = target;
            return;
        }
    }
    _movePlace = target;
    const engine::Vector3 d = target - last->GetTransform().Position();
    // Too short a distance has no usable direction to normalise.
    if (d.Magnitude() < 0.00001f) return;
    if (engine::Rigidbody* body = last->Rigid()) body->AddForce(d.Normalized() * _power);
}

// Takes in at most one part per step; DestroyPart itself refuses to go below the starting count.
void GameSceneWorm::KeepUp() {
    if (_parts.back()->GetTransform().Position().y > _startPos.y + _stopDist) DestroyPart();
}

// Detachment

void GameSceneWorm::DeTouch() { Detach(false); }

void GameSceneWorm::DeTouchStatic() { Detach(true); }

void GameSceneWorm::Detach(bool makeStatic) {
    if (_isDetached) return;
    // Set before the parts and listeners are called, so a call back into Detach returns at once.
    _isDetached = true;
    _isDrag = false;
    if (!makeStatic) SetAllDrag(0.1f);
    for (const auto& part : _parts)
        if (part.Get()) part->DeTouched(makeStatic);
    if (makeStatic) SetAllDrag(0.1f);
    // Directed from tail to head; if either is missing the push is zero.
    const engine::Vector3 push = PushDirection() * _detouchPower;
    for (const auto& part : _parts)
        if (part.Get() && part->Rigid()) part->Rigid()->AddForce(push);
    engine::Ref<GameSceneWorm> self(this);
    OnDetachedEvent.Invoke();
    // A listener may destroy the worm, so it is checked after each event before its members are
    // used again.
    if (!self.Get()) return;
    OnDetachedActionEvent.Invoke(this);
    if (!self.Get()) return;
    if (EventManager* bus = Manager<EventManager>::Instance()) bus->Publish(LevelWormDetachedEvent{self});
}

void GameSceneWorm::GetOutAllStatic() {
    // Locked first, so that physics steps no longer grow, shrink or pull the worm.
    _isLockControl = true;
    _isDrag = false;
    // The parts still missing, rounded up: with _maxLength 5 and 4 parts, 6 are spawned. A
    // negative result spawns none.
    const int spawns = static_cast<int>(std::ceil(2 * _maxLength - static_cast<float>(_parts.size())));
    for (int i = 0; i < spawns; ++i) SpawnPart();
    ApplyConstraints();
    for (const auto& part : _parts)
        if (part.Get())
            if (AttachPlaceV2* place = part->AttachPlace()) place->SetEnable(false, false);
}

// Look and state

void GameSceneWorm::Hide(bool hide) {
    // Repeating the same state is ignored, or _startPos would be shifted twice.
    if (_isHiding == hide) return;
    _isHiding = hide;
    const engine::Vector3 shift = Up * (_distancePerSegment * static_cast<float>(_hideSegments));
    if (hide) {
        // Only the holding point moves here; later physics steps pull the chain after it. With a
        // spacing of 0.5 and 4 hidden segments it rises by 2.
        _startPos = _startPos + shift;
        return;
    }
    _startPos = _startPos - shift;
    if (GameSceneWormHead* head = _head.Get())
        if (GameSceneWormFace* face = head->Face()) face->PlayAnimation(GameSceneWormFace::AnimType::Tongue);
}

void GameSceneWorm::SetWorm(std::shared_ptr<Core::Profile::Worm> worm) {
    _profileWorm = std::move(worm);
    // A null worm clears the stored profile but leaves the current look as it is.
    if (!_profileWorm) return;
    // The profile worm's colour is the one this worm is drawn with.
    _typeColor = _profileWorm->Color;
    if (Characters::Worm::Worm* character = _worm.Get()) character->SetSkin(_profileWorm->SkinId);
    ChangeColor();
}

void GameSceneWorm::SetSkin(std::string skinId) {
    if (Characters::Worm::Worm* character = _worm.Get()) character->SetSkin(std::move(skinId));
}

// Puts one material on body, head and tail. A later ChangeColor replaces it with those of the
// colour.
void GameSceneWorm::SetMaterial(const std::shared_ptr<engine::Material>& material) {
    if (!material) return;
    if (auto* body = GetGameObject().GetComponent<engine::MeshRenderer>())
        if (body->SharedMaterial() != material.get()) body->SetSharedMaterial(material);
    if (GameSceneWormHead* head = _head.Get()) head->SetMaterial(material);
    if (GameSceneWormTail* tail = _tail.Get()) tail->SetMaterial(material);
}

void GameSceneWorm::ChangeColor() {
    const DoubleMaterialWormColorContainer* colors = nullptr;
    if (_settings) {
        colors = FindByColor(_settings->Colors, _typeColor);
        if (!colors) {
            // A colour without an entry falls back to Green, and _typeColor keeps that change.
            _typeColor = WormColorType::Green;
            colors = FindByColor(_settings->Colors, _typeColor);
        }
    }
    if (colors) {
        if (auto* body = GetGameObject().GetComponent<engine::MeshRenderer>()) {
            // The body uses Material2, while head and tail share Material1.
            std::shared_ptr<engine::Material> material = engine::Assets::Load<engine::Material>(colors->Material2);
            if (material && body->SharedMaterial() != material.get()) body->SetSharedMaterial(material);
        }
        std::shared_ptr<engine::Material> caps = engine::Assets::Load<engine::Material>(colors->Material1);
        if (GameSceneWormHead* head = _head.Get()) head->SetMaterial(caps);
        if (GameSceneWormTail* tail = _tail.Get()) tail->SetMaterial(caps);
    } else {
        LogOnce(_loggedColor, "Worm colour missing and no Green fallback");
    }
    // The size is applied even when no colour was found.
    if (GameSceneWormHead* head = _head.Get()) head->SetSize(_width);
    if (GameSceneWormTail* tail = _tail.Get()) tail->SetSize(_width);
}

// Index 0 is the free end. An index out of range gives null, so a caller can walk the parts until
// none is left.
IPipeTrainPart* GameSceneWorm::PipeTrainPart(int index) const {
    if (index < 0 || index >= static_cast<int>(_parts.size())) return nullptr;
    return _parts[static_cast<size_t>(index)].Get();
}

void GameSceneWorm::OnPipeTrainHeld() {
    DeTouchStatic();
    // Also applied when the worm was already loose and DeTouchStatic did nothing. Kinematic bodies
    // ignore forces, so the chain can be carried.
    SetKinematic(true);
}

void GameSceneWorm::SetKinematic(bool kinematic) {
    for (const auto& part : _parts)
        if (part.Get()) part->SetKinematic(kinematic);
}

void GameSceneWorm::SetFreeze(bool freeze) {
    for (const auto& part : _parts)
        if (part.Get()) part->SetFreeze(freeze);
}

void GameSceneWorm::EnableGravity(bool gravity) {
    for (const auto& part : _parts)
        if (part.Get()) part->SetGravity(gravity);
}

void GameSceneWorm::MakeStatic() {
    for (const auto& part : _parts)
        if (part.Get()) part->SetStatic();
}

// Switches the outline's whole object on or off; without an outline nothing happens.
void GameSceneWorm::HightLight(bool on) {
    if (GameSceneWormLineRender* line = _outlineLineRender.Get()) line->GetGameObject().SetActive(on);
}

/*
 * Runs one snake from its first parts to its removal. Steering code turns `Direction`, `Move`
 * carries the head along it, and each later part follows the trail left by the part ahead.
 * Contacts reported by the parts arrive in `OnInteract`, which leads to growth, coins or death.
 * Death sets `IsDead` first, which stops movement and further contacts, and `DestroySnake` then
 * takes the parts away one by one. The body's renderer calls back with its points so that the head
 * and tail sprites stay on its ends.
 */
#include "game/minigames/snake/SnakeCharacterSnake.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/core/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/GeometryUtility.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/Tweens.h"
#include "game/actors/worm/Worm.h"
#include "game/actors/worm/WormFace.h"
#include "game/core/IGameRoot.h"
#include "game/core/Provided.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/time/TimeManager.h"
#include "game/core/utils/Utils.h"
#include "game/minigames/snake/SnakeBlock.h"
#include "game/minigames/snake/SnakeBonus.h"
#include "game/minigames/snake/SnakeCharacterPart.h"
#include "game/minigames/snake/SnakeCharacterPlayer.h"
#include "game/minigames/snake/SnakeCharacterSnakeRender.h"
#include "game/minigames/snake/SnakeCoin.h"
#include "game/profile/data/ProviderManager.h"
#include "game/ui/widgets/AnimationPlayers.h"

namespace {

constexpr float BlinkSeconds = 0.15f;
constexpr float PulseSeconds = 0.5f;
constexpr float PulseGrowth = 0.3f;

void PlaySound(std::string_view id) {
    if (AudioManager* audio = Manager<AudioManager>::Instance()) audio->PlayOneShot(id);
}

// Gives a unit vector or exactly zero, so very short input is never divided by its tiny length.
engine::Vector3 DirectionOrNone(const engine::Vector3& v) {
    return v.Magnitude() <= SnakeCharacterSnake::MinDirection ? engine::Vector3::Zero() : v.Normalized();
}

}  // namespace

void SnakeCharacterSnake::Awake() {
    Parts.clear();
    Parts.reserve(static_cast<size_t>(_length + SpareParts));
    _spareParts.reserve(SpareParts);
    // The spares are made here, up front, and wait inactive, outside `Parts`, so that movement and
    // contacts pass them by.
    for (int i = 0; i < SpareParts; ++i) {
        SnakeCharacterPart* spare = NewPart();
        if (!spare) break;
        spare->GetGameObject().SetActive(false);
        _spareParts.emplace_back(spare);
    }
    const engine::Vector3 origin = GetTransform().Position();
    for (int i = 0; i < _length; ++i) {
        SnakeCharacterPart* part = NewPart();
        if (!part) break;
        // The first part lies at the origin and is the head; a length of 4 puts the parts at 0, 1,
        // 2 and 3 units down.
        part->GetTransform().SetPosition(origin + engine::Vector3::Down() * static_cast<float>(i));
        Parts.emplace_back(part);
    }
    // A second pass, because `Init` links each part to its neighbours and they must all exist by
    // then. `next` points towards the tail, `prev` towards the head.
    for (size_t i = 0; i < Parts.size(); ++i) {
        SnakeCharacterPart* next = i + 1 < Parts.size() ? Parts[i + 1].Get() : nullptr;
        SnakeCharacterPart* prev = i > 0 ? Parts[i - 1].Get() : nullptr;
        Parts[i]->Init(this, next, prev);
    }
    Direction = {0, 1, 0};
    RotateByDirection({0, 1, 0});
    if (SnakeCharacterSnakeRender* render = _snakeRender.Get()) {
        // The listener captures a bare `this`, so the token is kept for `OnDestroy` to remove it
        // before the snake goes.
        _renderToken = render->OnUpdate.AddListener([this] { OnUpdateRender(); });
        render->thickness = _width;
    }
    GetTransform().SetLocalScale({_width, _width, _width});
    IsActivate = true;
    if (Characters::Worm::Worm* worm = _worm.Get()) {
        const std::vector<std::string>& skins = Manager<ProviderManager>::Instance()->Data().WormData().Skins();
        if (!skins.empty())
            worm->SetSkin(skins[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(skins.size())))]);
    }
}

void SnakeCharacterSnake::OnDestroy() {
    if (SnakeCharacterSnakeRender* render = _snakeRender.Get()) render->OnUpdate.RemoveListener(_renderToken);
}

SnakeCharacterPart* SnakeCharacterSnake::MakePart() {
    while (!_spareParts.empty()) {
        SnakeCharacterPart* spare = _spareParts.back().Get();
        _spareParts.pop_back();
        // A spare may have been destroyed while it lay idle; such entries are dropped and the next
        // one is tried.
        if (!spare || spare->GetGameObject().IsDestroying()) continue;
        // `Init` may have changed the container since the spare was made.
        spare->GetTransform().SetParent(_container.Get());
        spare->GetGameObject().SetActive(true);
        return spare;
    }
    return NewPart();
}

SnakeCharacterPart* SnakeCharacterSnake::NewPart() {
    if (!_partPrefab.IsSet()) return nullptr;
    engine::GameObject* made = engine::Instantiate(_partPrefab.Path, _container.Get());
    SnakeCharacterPart* part = made ? made->GetComponent<SnakeCharacterPart>() : nullptr;
    if (made && !part) engine::Log::Error("Snake part template without SnakeCharacterPart: " + _partPrefab.Path);
    return part;
}

SnakeCharacterPart* SnakeCharacterSnake::HeadPart() const { return Parts.empty() ? nullptr : Parts.front().Get(); }

bool SnakeCharacterSnake::IsVisiable() const {
    const SnakeCharacterSnakeRender* render = _snakeRender.Get();
    return render && render->isVisibleCatched;
}

void SnakeCharacterSnake::Init(engine::Transform* container) {
    _container.Reset(container);
    if (container) GetTransform().SetParent(container);
}

void SnakeCharacterSnake::SetColor(const SnakeLevelMaster::WormColor& color) {
    Color = color;
    Paint(color.ColorMain());
}

// Leaves `Color` alone, which lets `FadeBlink` paint the snake white and still find the colour to
// go back to.
void SnakeCharacterSnake::Paint(const engine::Color& color) {
    if (SnakeCharacterSnakeRender* render = _snakeRender.Get()) render->SetMaterialColor(color);
    if (engine::SpriteRenderer* tail = _tailRender.Get()) tail->color = color;
    if (engine::SpriteRenderer* head = _headRender.Get()) head->color = color;
}

void SnakeCharacterSnake::Activate(bool on) {
    IsActivate = on;
    // Whether this is the player's snake is settled here, by the steering component it carries;
    // pickup sounds and coins depend on it.
    IsPlayer = GetComponent<SnakeCharacterPlayer>() != nullptr;
}

void SnakeCharacterSnake::Update() {
    if (IsDead || !IsActivate) return;
    const bool visible = IsVisiable();
    if (engine::Transform* tail = _tail.Get()) tail->GetGameObject().SetActive(visible);
    if (engine::Transform* head = _head.Get()) head->GetGameObject().SetActive(visible);
    Move(engine::Time::DeltaTime());
}

void SnakeCharacterSnake::Move(float deltaTime) {
    if (IsDead || !IsActivate || Parts.empty()) return;
    SnakeCharacterPart* head = Parts.front().Get();
    if (!head) return;
    engine::Transform& headTransform = head->GetTransform();
    const engine::Vector3 p = headTransform.Position();
    // `Direction` is a unit vector or zero, so the head covers `deltaTime * _moveSpeed`: 0.1 units
    // for 0.02 s at speed 5. The clamp limits a long frame to one unit.
    const float t = engine::Mathf::Clamp01(deltaTime * _moveSpeed);
    headTransform.SetPosition(engine::Vector3::Lerp(p, p + Direction, t));
    Utils::RotateZ(headTransform, headTransform.Position() + Direction);
    const float step = deltaTime * _moveSpeed;
    // Goes from head to tail, so each part measures its gap to a neighbour that has already moved
    // this frame.
    for (size_t i = 1; i < Parts.size(); ++i) {
        SnakeCharacterPart* part = Parts[i].Get();
        SnakeCharacterPart* ahead = Parts[i - 1].Get();
        if (!part || !ahead || ahead->Path.empty()) continue;
        engine::Transform& transform = part->GetTransform();
        const engine::Vector3 position = transform.Position();
        // The oldest crumb is used up once the part is within `_segmentDistance` of it, and at
        // most one goes per frame.
        if (engine::Vector3::Distance(position, ahead->Path.front()) < _segmentDistance)
            ahead->Path.erase(ahead->Path.begin());
        // A part closer than `_segmentDistance` to the one ahead waits, which keeps the links from
        // bunching up.
        if (engine::Vector3::Distance(position, ahead->GetTransform().Position()) >= _segmentDistance &&
            !ahead->Path.empty())
            transform.SetPosition(engine::Vector3::MoveTowards(position, ahead->Path.front(), step));
    }
}

void SnakeCharacterSnake::RotateByDirection(const engine::Vector3& direction) {
    const engine::Vector3 target = DirectionOrNone(direction);
    // The share of the way to turn this frame, 0.1 for 0.02 s at speed 5. Since it uses the frame
    // time, a steering component should call this once a frame.
    const float t = engine::Mathf::Clamp01(engine::Time::DeltaTime() * _rotateSpeed);
    // A blend of two unit vectors is shorter than one, so it is normalised again to keep the
    // crawling speed steady through turns.
    Direction = DirectionOrNone(engine::Vector3::Lerp(Direction, target, t));
}

// Walls, other snakes and bonuses matter to the head alone, while any part may pick up a coin. The
// checks run in order and the first kind that matches ends the call.
void SnakeCharacterSnake::OnInteract(SnakeCharacterPart& part, engine::GameObject& other) {
    if (IsDead) return;
    const bool head = !Parts.empty() && Parts.front() == &part;
    if (_isDestroyOnWall && other.GetComponent<SnakeBlock>()) {
        if (head) Death();
        return;
    }
    if (SnakeCharacterPart* otherPart = other.GetComponent<SnakeCharacterPart>()) {
        SnakeCharacterSnake* otherSnake = otherPart->Snake.Get();
        // The snake's own parts are ignored. When two heads meet, the snake handled first dies,
        // and the other then finds it dead and lives on.
        if (otherSnake && otherSnake != this && head && !otherSnake->IsDead) {
            otherSnake->GetKill();
            Death();
        }
        return;
    }
    if (SnakeBonus* bonus = other.GetComponent<SnakeBonus>()) {
        if (head) ConsumeBonus(*bonus);
        return;
    }
    if (SnakeCoin* coin = other.GetComponent<SnakeCoin>()) {
        if (IsPlayer)
            PlaySound(coin->Type() == WalletCurrencyType::Gem ? "worm_snake_take_gem" : "worm_snake_take_coin");
        coin->Take(IsPlayer);
    }
}

void SnakeCharacterSnake::ConsumeBonus(SnakeBonus& bonus) {
    if (IsPlayer) PlaySound("worm_snake_eat");
    if (!bonus.Take()) return;
    // Growth follows the bonus's capacity, but the count goes up by one: a bonus of 3 adds three
    // parts and one fruit.
    for (int i = 0; i < bonus.Capacity(); ++i) CreatePart();
    ++Fruits;
    FadeBlink();
}

void SnakeCharacterSnake::FadeBlink() {
    Paint(engine::Color::White());
    // The snake may be gone when the delay ends, so the callback holds a `Ref` and checks it.
    engine::Ref<SnakeCharacterSnake> self(this);
    if (TimeManager* time = Manager<TimeManager>::Instance())
        time->UnscaledTweenDelay(BlinkSeconds, [self] {
            if (SnakeCharacterSnake* snake = self.Get()) snake->Paint(snake->Color.ColorMain());
        });
}

void SnakeCharacterSnake::GetKill() {
    ++Kills;
    if (Characters::Worm::Worm* worm = _worm.Get())
        if (WormFace* face = worm->Face()) face->PlayAndRebind("laugh");
    if (IsVisiable()) PlaySound("worm_laugh");
}

void SnakeCharacterSnake::CreatePart() {
    SnakeCharacterPart* part = MakePart();
    if (!part) return;
    // Read before the insertion below, after which `HeadPart` would return the new part.
    SnakeCharacterPart* formerHead = HeadPart();
    const engine::Vector3 anchor = formerHead ? formerHead->GetTransform().Position() : GetTransform().Position();
    Parts.insert(Parts.begin(), engine::Ref<SnakeCharacterPart>(part));
    engine::Transform& transform = part->GetTransform();
    // The new head goes one link ahead of the old: from (0, 2) heading up with a distance of 0.5,
    // it lands at (0, 2.5). The rest of the body stays where it is.
    transform.SetPosition(anchor + DirectionOrNone(Direction) * _segmentDistance);
    Utils::RotateZ(transform, transform.Position() + Direction);
    part->Init(this, formerHead, nullptr);
}

// Does nothing without a game root or on a second call, so the death event fires once per snake.
void SnakeCharacterSnake::Death() {
    if (!Provided<IGameRoot>::IsExist() || IsDead) return;
    IsDead = true;
    // Taken before the pulse so that the second tween can return to it: 0.8 grows to 1.1 and
    // shrinks back, half a second each way, before the parts start to go.
    const float s = GetTransform().LocalScale().x;
    if (IsVisiable()) {
        if (AnimationRandomPlayWithSound* animation = _animation.Get()) animation->SetLoop(false);
        if (Characters::Worm::Worm* worm = _worm.Get())
            if (WormFace* face = worm->Face()) face->PlayAndRebind("fear");
        PlaySound("worm_snake_crate_break");
        engine::Ref<SnakeCharacterSnake> self(this);
        engine::Tweens::Scale(GetTransform(), s + PulseGrowth, PulseSeconds).OnComplete([self, s] {
            SnakeCharacterSnake* snake = self.Get();
            if (!snake) return;
            engine::Tweens::Scale(snake->GetTransform(), s, PulseSeconds).OnComplete([self] {
                if (SnakeCharacterSnake* done = self.Get()) done->DestroySnake();
            });
        });
    } else {
        // Nobody sees the pulse of a snake out of view, so its removal starts at once, ahead of
        // the death event.
        DestroySnake();
    }
    OnDeathEvent.Invoke(this);
}

void SnakeCharacterSnake::DestroySnake() {
    if (IsDestroyed) return;
    if (engine::Transform* tail = _tail.Get()) tail->GetGameObject().SetActive(false);
    if (engine::Transform* head = _head.Get()) head->GetGameObject().SetActive(false);
    // Stopped so that the growth routine can't add parts while the body is being taken apart.
    if (AddPartHideRoutine) StopRoutine(AddPartHideRoutine);
    IsDestroyed = true;
    StartRoutine(DestroyRoutine());
}

engine::Routine SnakeCharacterSnake::DestroyRoutine() {
    // A copy: the list may change while the parts go one by one.
    const std::vector<engine::Ref<SnakeCharacterPart>> parts = Parts;
    for (const engine::Ref<SnakeCharacterPart>& part : parts) {
        if (!part) continue;
        co_await engine::WaitForSeconds(DestroyPartDelay);
        // Looked up again after the wait, during which the part may have been destroyed.
        if (SnakeCharacterPart* alive = part.Get()) engine::World::Current().Destroy(&alive->GetGameObject());
    }
    // Unused spares aren't in `Parts`, so the loop above doesn't reach them.
    for (const engine::Ref<SnakeCharacterPart>& spare : _spareParts)
        if (SnakeCharacterPart* idle = spare.Get()) engine::World::Current().Destroy(&idle->GetGameObject());
    _spareParts.clear();
    engine::World::Current().Destroy(&GetGameObject());
    OnDestroyEvent.Invoke(this);
}

void SnakeCharacterSnake::OnUpdateRender() {
    SnakeCharacterSnakeRender* render = _snakeRender.Get();
    if (!render) return;
    const std::vector<engine::Vector3>& points = render->currentCords;
    // Each end is turned by the point next to it, so a single point isn't enough.
    if (points.size() >= 2) {
        if (engine::Transform* head = _head.Get()) {
            head->SetPosition(points[0]);
            Utils::RotateReverseZ(*head, points[1]);
        }
        if (engine::Transform* tail = _tail.Get()) {
            tail->SetPosition(points.back());
            Utils::RotateReverseZ(*tail, points[points.size() - 2]);
        }
    }
    // The drawn body takes its width from the scale, which carries the death pulse over to it.
    render->thickness = GetTransform().LocalScale().x;
}

void SnakeCharacterSnake::AddPartIfHide(float cooldown) {
    // A cooldown of zero turns hidden growth off.
    if (cooldown == 0) return;
    AddPartHideRoutine = StartRoutine(AddPartHide(cooldown));
}

engine::Routine SnakeCharacterSnake::AddPartHide(float cooldown) {
    while (true) {
        // The jitter spreads snakes that share a cooldown: 2 seconds becomes 1.75 to 2.25.
        co_await engine::WaitForSeconds(cooldown + engine::Random::Range(-0.25f, 0.25f));
        if (!CheckVisible()) CreatePart();
        // Puts at least a frame between two passes, even when a short cooldown and the jitter
        // leave nothing to wait for.
        co_await engine::NextFrame();
    }
}

// Tests the head's box alone, against the camera as it is now, where `IsVisiable` reads the
// renderer's flag. Without a camera, head or collider the snake counts as hidden, so `AddPartHide`
// goes on growing it.
bool SnakeCharacterSnake::CheckVisible() {
    engine::Log::Info("Parts.Count: " + std::to_string(Parts.size()));
    const engine::Camera* camera = engine::Camera::Main();
    const SnakeCharacterPart* head = HeadPart();
    if (!camera || !head || !head->Collider) return false;
    return engine::GeometryUtility::TestPlanesAABB(engine::GeometryUtility::CalculateFrustumPlanes(*camera),
                                                   head->Collider->GetBounds());
}

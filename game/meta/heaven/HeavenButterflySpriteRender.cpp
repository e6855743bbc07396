/*
 * Moves one butterfly and handles its catch and release. Update pushes it along _moveVector, turns
 * that vector at random times and bends it back at the borders, while FixedUpdate turns the body
 * using the position Update sampled. A scene master sets it up through an Init, then calls Catch,
 * Drag while held, and Release. Carried gold is paid in Catch and guarded by a recharge timer that
 * Update and IsCanShow read too.
 */
#include "game/meta/heaven/HeavenButterflySpriteRender.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/math/Quaternion.h"
#include "engine/render/Sprite.h"
#include "engine/render/TrailRenderer.h"
#include "game/core/utils/Utils.h"
#include "game/meta/heaven/ButterflyLevels.h"
#include "game/profile/Heaven.h"
#include "game/profile/Player.h"
#include "game/profile/ProfilerController.h"
#include "game/profile/Worm.h"

// Leaves the body sprite as the template has it; the other two overloads may replace it.
void HeavenButterflySpriteRender::Init(const std::shared_ptr<Core::Profile::Butterfly>& b, Callback faceCorner,
                                       Callback onRelease) {
    _onFaceTheCorner = std::move(faceCorner);
    _onRelease = std::move(onRelease);
    InitLevel(b);
}

void HeavenButterflySpriteRender::Init(const std::shared_ptr<Core::Profile::Butterfly>& b) {
    if (!_colors.empty()) SetBodySprite(Utils::RandomElement(_colors).Val);
    InitLevel(b);
}

void HeavenButterflySpriteRender::Init(const std::shared_ptr<Core::Profile::Butterfly>& b,
                                       const Core::Profile::Worm& worm, Callback faceCorner, Callback onRelease) {
    _onFaceTheCorner = std::move(faceCorner);
    _onRelease = std::move(onRelease);
    // A colour missing from the template's list keeps the current body sprite.
    if (const SpriteWormColorTypeContainer* entry = FindByColor(_colors, worm.Color)) SetBodySprite(entry->Val);
    InitLevel(b);
}

void HeavenButterflySpriteRender::InitLevel(const std::shared_ptr<Core::Profile::Butterfly>& b) {
    ShowButterflyLevel(_levels, b ? b->Level : 0);
}

void HeavenButterflySpriteRender::SetBodySprite(const std::string& sprite) {
    engine::SpriteRenderer* body = _body.Get();
    if (!body) return;
    if (const auto loaded = engine::Sprite::Load(sprite)) body->SetSprite(std::make_shared<engine::Sprite>(*loaded));
}

void HeavenButterflySpriteRender::SetGold(int goldCarry, float coolDown,
                                          std::function<void(engine::Transform&, int)> onGetGold) {
    OnGetGoldEvent = std::move(onGetGold);
    _goldCarry = goldCarry;
    _goldCarryCoolDown = coolDown;
}

void HeavenButterflySpriteRender::FlyStart() { FlyStartTime = engine::Time::GameTime(); }

// A butterfly without gold can be shown at any time; one with gold must be past the timer, the
// same strict test that Catch uses to pay.
bool HeavenButterflySpriteRender::IsCanShow() const {
    return _goldCarry <= 0 || engine::Time::GameTime() > _goldCarryCoolDownTimer;
}

void HeavenButterflySpriteRender::ShowTrail(bool show) {
    engine::Renderer* trail = _trail.Get();
    if (!trail) return;
    // A trail shown again starts from where the butterfly is, not from where it was hidden.
    if (show)
        if (auto* strip = dynamic_cast<engine::TrailRenderer*>(trail)) strip->Clear();
    trail->SetEnabled(show);
}

float HeavenButterflySpriteRender::NextRotateTime() const {
    // With a _rotateTime of 2 the next turn comes 1 to 2 seconds from now, so butterflies do not
    // turn in step.
    return engine::Time::GameTime() + engine::Random::Range(_rotateTime * 0.5f, _rotateTime);
}

void HeavenButterflySpriteRender::Start() {
    ShowTrail(false);
    _rotateTimer = NextRotateTime();
    // The first direction has a random length too, and so a random push; the first turn normalizes
    // it to length 1.
    _moveVector = {engine::Random::Range(-1.0f, 1.0f), engine::Random::Range(-1.0f, 1.0f), 0};
    StartRoutine(AnimationBurst());
}

engine::Routine HeavenButterflySpriteRender::AnimationBurst() {
    while (true) {
        co_await engine::NextFrame();
        // The animator is fetched anew after each wait, as it may have gone meanwhile. A calm
        // spell at half to full speed alternates with a burst at _burstSpeed.
        if (engine::Animator* animator = _animator.Get()) animator->SetSpeed(engine::Random::Range(0.5f, 1.0f));
        co_await engine::WaitForSeconds(engine::Random::Range(_burstDelayRangeMin, _burstDelayRangeMax));
        if (engine::Animator* animator = _animator.Get()) animator->SetSpeed(_burstSpeed);
        co_await engine::WaitForSeconds(engine::Random::Range(_burstTimeMin, _burstTimeMax));
    }
}

void HeavenButterflySpriteRender::Update() {
    const float now = engine::Time::GameTime();
    if (engine::GameObject* coins = _coinParticle.Get())
        coins->SetActive(_goldCarry > 0 && _goldCarryCoolDownTimer < now);
    if (engine::Rigidbody* rigid = _rigid.Get()) rigid->AddForce(_moveVector * _moveSpeed);
    // Sampled once a frame, before the next physics steps move the body, so FixedUpdate can
    // measure travel from here.
    if (engine::Transform* contain = _contain.Get()) _prevPosition = contain->Position();

    if (_rotateTimer < now) {
        const int a = engine::Random::Range(0, 100);
        const int d = engine::Random::Range(45, 90);
        // The turn is 45 to 90 degrees to either side; a 90 degree turn takes (1, 0, 0) to (0, 1,
        // 0) or (0, -1, 0).
        const float angle = static_cast<float>(a <= 50 ? d : -d);
        _moveVector = engine::Quaternion::AngleAxis(angle, {0, 0, 1}) * _moveVector.Normalized();
        _rotateTimer = NextRotateTime();
    }

    // Each border crossed tells the master on its own, so a corner tells it twice.
    const engine::Vector3 position = GetTransform().Position();
    const auto hit = [this] {
        _moveVector.z = 0;
        if (_onFaceTheCorner) _onFaceTheCorner(*this);
    };
    if (position.x > AreaX) {
        // The sign is forced rather than flipped, because the butterfly can stay outside for
        // several frames. At x = 6.2 a direction of 0.8 becomes -0.8 and is still -0.8 next frame,
        // where a flip would send it out again.
        _moveVector.x = -std::abs(_moveVector.x);
        hit();
    }
    if (position.x < -AreaX) {
        _moveVector.x = std::abs(_moveVector.x);
        hit();
    }
    if (position.y > AreaY) {
        _moveVector.y = -std::abs(_moveVector.y);
        hit();
    }
    if (position.y < -AreaY) {
        _moveVector.y = std::abs(_moveVector.y);
        hit();
    }
}

void HeavenButterflySpriteRender::FixedUpdate() {
    const engine::Vector3 position = GetTransform().Position();
    // After a jump, such as a swap or a drag of 0.6, the sample is moved along without turning the
    // body towards a path it never flew.
    if ((position - _prevPosition).Magnitude() > TeleportDistance) {
        _prevPosition = position;
        return;
    }
    // Below about 0.00001 units of travel there is no usable direction, so the last rotation
    // stays.
    if (_disableRotation || (position - _prevPosition).SqrMagnitude() < 1e-10f) return;
    Utils::RotateReverseZ(GetTransform(), _prevPosition);
}

void HeavenButterflySpriteRender::Catch() {
    // Freezing the body keeps the forces that Update still adds from pulling it away from the
    // pointer.
    if (engine::Rigidbody* rigid = _rigid.Get()) rigid->SetConstraints(engine::RigidbodyConstraints::FreezeAll);
    GetTransform().SetRotation(engine::Quaternion::Identity());
    ShowTrail(true);
    const float now = engine::Time::GameTime();
    // With a cool-down of 30 a payout at time 100 sets the timer to 130; a catch at exactly 130
    // pays nothing, a later one pays.
    if (_goldCarry <= 0 || _goldCarryCoolDownTimer >= now) return;
    if (Core::Profile::Player* player = ProfilerController::Current())
        player->Wallet.Add(WalletCurrencyType::Gold, _goldCarry);
    _goldCarryCoolDownTimer = now + _goldCarryCoolDown;
    if (OnGetGoldEvent) OnGetGoldEvent(GetTransform(), _goldCarry);
}

void HeavenButterflySpriteRender::Drag(const engine::Vector3& position) {
    GetTransform().SetPosition(position);
    GetTransform().SetRotation(engine::Quaternion::Identity());
}

void HeavenButterflySpriteRender::Release() {
    if (engine::Rigidbody* rigid = _rigid.Get()) rigid->SetConstraints(engine::RigidbodyConstraints::None);
    ShowTrail(false);
    // A gold carrier disappears when let go, before the release callback runs, so the callback
    // finds it already inactive.
    if (_goldCarry > 0) GetGameObject().SetActive(false);
    if (_onRelease) _onRelease(*this);
}

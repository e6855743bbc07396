/*
 * Moves a flame's length toward a target height and burns the mites inside it. Trigger-stay calls
 * put live mites in a shared list and move the end point; Fire turns that point into a box length,
 * and Update burns the listed mites and hands their places to the thrower. Destroy listeners are
 * stored with their tokens, so that a mite leaving the list by any route can also be unhooked.
 */
#include "game/actors/equipment/GameSceneFlameThrowerFireZone.h"

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/render/Material.h"
#include "game/actors/Mite.h"
#include "game/actors/equipment/GameSceneFlameThrower.h"
#include "game/actors/equipment/GameSceneFlameThrowerBurner.h"
#include "game/core/utils/EffectPool.h"

namespace {
constexpr float AoeEffectLifetime = 1;
// Sparks shown at once before the pool has to grow: one each cool-down, each a second long.
constexpr int AoeCopies = 3;
// While firing, an overlong flame shortens at this multiple of the growth speed: at speed 5 it
// grows 5 units a second and shrinks 15. FireStop does not use it.
constexpr float ShrinkFactor = 3;

Mite* MiteOf(const engine::Collider& collider) { return collider.GetGameObject().GetComponent<Mite>(); }
}  // namespace

void GameSceneFlameThrowerFireZone::Awake() {
    if (_aoeEffect.IsSet() && engine::Assets::Exists(_aoeEffect.Path))
        _aoePool.Reset(EffectPool::For(_aoeEffect.Path, AoeCopies));
}

const engine::Material& GameSceneFlameThrowerFireZone::BurnMaterial() const {
    // Static because a reference is returned: the fallback has to outlive the call.
    static const engine::Material none("Unlit");
    const GameSceneFlameThrower* thrower = _flameTh.Get();
    const GameSceneFlameThrowerBurner* burner = thrower ? thrower->Burner() : nullptr;
    const engine::Material* material = burner ? burner->BurnMaterialMites() : nullptr;
    return material ? *material : none;
}

void GameSceneFlameThrowerFireZone::SetLength(float length) {
    engine::BoxCollider* box = _boxCollider.Get();
    if (!box) return;
    // The full length must not be negative, as std::clamp needs its lower bound at or below its
    // upper one.
    length = std::clamp(length, 0.0f, _colliderSize.y);
    box->SetSize({_colliderSize.x, length, _colliderSize.z});
    // A box extends both ways from its centre, so the centre moves by half the length to keep the
    // near end still. With offset 1 and length 4 the centre is 3 and the box spans 1 to 5.
    box->SetCenter({0, _colliderOffset.y + length / 2, 0});
}

void GameSceneFlameThrowerFireZone::Fire() {
    engine::BoxCollider* box = _boxCollider.Get();
    if (!box) return;
    const engine::Transform* end = _endPoint.Get();
    // The tip's height against the target's, both in the world: the full length with no mite
    // in the flame, the tip's point (the last mite's height) with some. The box's own size and
    // centre are local to the thrower; set against a world height as they stand, the flame
    // would stop short of its mite, or run past it, wherever the thrower stands off y = 0.
    const float start = GetTransform().Position().y + _colliderOffset.y;
    const float target = _mites.empty() || !end ? start + _colliderSize.y : end->Position().y;
    const float reach = start + box->Size().y;
    const float step = engine::Time::DeltaTime() * _sizeGrowSpeed;
    // Toward the target, stopping on it.
    const float wanted = target - start;
    // The min and max stop the step from overshooting, which would make the flame flicker about
    // its target. With wanted length 5 and step 0.1, a length of 4.95 becomes 5, while 8 becomes
    // 7.7.
    if (reach < target) SetLength(std::min(box->Size().y + step, wanted));
    else if (reach > target) SetLength(std::max(box->Size().y - ShrinkFactor * step, wanted));
}

void GameSceneFlameThrowerFireZone::FireStop() {
    if (const engine::BoxCollider* box = _boxCollider.Get())
        SetLength(box->Size().y - engine::Time::DeltaTime() * _sizeGrowSpeed);
}

void GameSceneFlameThrowerFireZone::Update() {
    // Walked by index because FireUp can lead to OnDestroyEvent, which erases from this same list
    // and would invalidate iterators.
    for (size_t i = 0; i < _mites.size();) {
        Mite* mite = _mites[i].Get();
        if (!mite || !mite->GetGameObject().ActiveInHierarchy()) {
            // A null mite is fine here: the call then just clears the subscriptions whose targets
            // are gone.
            Unsubscribe(mite);
            _mites.erase(_mites.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        mite->FireUp(BurnMaterial());
        // Burning through may have destroyed it and taken it off the list.
        if (i < _mites.size() && _mites[i].Get() == mite) ++i;
    }
    // Rebuilt after the burning and sent even when empty, so the thrower does not keep the points
    // of mites that have left.
    _burnPoints.clear();
    for (const auto& mite : _mites)
        if (mite) _burnPoints.push_back(mite->PivotPlace());
    if (GameSceneFlameThrower* thrower = _flameTh.Get()) thrower->SetBurnZone(_burnPoints);
}

bool GameSceneFlameThrowerFireZone::Holds(const Mite* mite) const {
    return std::any_of(_mites.begin(), _mites.end(), [mite](const auto& held) { return held.Get() == mite; });
}

void GameSceneFlameThrowerFireZone::Subscribe(Mite& mite) {
    // Trigger-stay repeats for the same mite, so the old listener goes first; otherwise listeners
    // would pile up, one per call.
    Unsubscribe(&mite);
    const int token = mite.OnDestroyEvent.AddListener([this](Mite* gone) { OnDestroyEvent(gone); });
    _subscriptions.push_back({engine::Ref<Mite>(&mite), token});
}

// Also drops the subscriptions of mites that are gone.
void GameSceneFlameThrowerFireZone::Unsubscribe(Mite* mite) {
    for (auto it = _subscriptions.begin(); it != _subscriptions.end();) {
        Mite* target = it->Target.Get();
        if (target && target != mite) {
            ++it;
            continue;
        }
        // A mite that is gone took its event with it, so only a live target has a listener to
        // remove.
        if (target) target->OnDestroyEvent.RemoveListener(it->Token);
        it = _subscriptions.erase(it);
    }
}

void GameSceneFlameThrowerFireZone::Remove(Mite* mite) {
    std::erase_if(_mites, [mite](const auto& held) { return !held || held.Get() == mite; });
}

void GameSceneFlameThrowerFireZone::OnTriggerStay(engine::Collider& other) {
    if (Mite* mite = MiteOf(other); mite && !mite->IsDead) {
        if (!Holds(mite)) _mites.emplace_back(mite);
        Subscribe(*mite);
    }
    // The end point has to move first: both the tip search and the spark effect read its position.
    RefreshEndPosition();
    HitTip();
    if (_aoeCoolDown < engine::Time::GameTime()) {
        // Holds the game time after which the next spark may show: one at time 10 with a cool-down
        // of 0.5 blocks others until 10.5 has passed.
        _aoeCoolDown = engine::Time::GameTime() + _aoeEffectCoolDown;
        const engine::Transform* end = _endPoint.Get();
        if (EffectPool* pool = _aoePool.Get(); pool && end) pool->Show(nullptr, end->Position(), AoeEffectLifetime);
    }
}

void GameSceneFlameThrowerFireZone::RefreshEndPosition() {
    engine::Transform* end = _endPoint.Get();
    if (!end) return;
    const engine::Vector3 zone = GetTransform().Position();
    // Later mites overwrite earlier ones. With full length 6 and heights 3, 7 and 5, the 7 is
    // skipped and the tip ends at 5. If no mite qualifies, the tip stays where it was.
    for (const auto& held : _mites)
        if (const Mite* mite = held.Get()) {
            const float height = mite->GetTransform().Position().y;
            if (height < _colliderSize.y) end->SetPosition({zone.x, height, zone.z});
        }
}

void GameSceneFlameThrowerFireZone::HitTip() {
    const engine::Transform* end = _endPoint.Get();
    if (!end) return;
    engine::Physics::OverlapBox(end->Position(), {_aoeDistance, _aoeDistance, _colliderSize.z}, _overlaps);
    for (engine::Collider* collider : _overlaps) {
        Mite* mite = collider ? MiteOf(*collider) : nullptr;
        // Held mites are left out because Update already burns them each frame.
        if (!mite || mite->IsDead || Holds(mite)) continue;
        mite->FireUp(BurnMaterial());
        Subscribe(*mite);
    }
}

void GameSceneFlameThrowerFireZone::OnTriggerExit(engine::Collider& other) {
    Mite* mite = MiteOf(other);
    if (!mite) return;
    Remove(mite);
    Unsubscribe(mite);
}

void GameSceneFlameThrowerFireZone::OnDestroyEvent(Mite* mite) {
    Unsubscribe(mite);
    Remove(mite);
}

void GameSceneFlameThrowerFireZone::OnDestroy() {
    // The listeners capture this zone, so mites that outlive it must not keep them.
    for (const Subscription& subscription : _subscriptions)
        if (Mite* mite = subscription.Target.Get()) mite->OnDestroyEvent.RemoveListener(subscription.Token);
    _subscriptions.clear();
}

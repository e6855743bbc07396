/*
 * Keeps a limited number of mites on the fruit's spots and turns detached ones into gold. A spawn
 * takes a mite from the pool and a spot from the free list; a detach gives the spot back, drops
 * the mite from the live list and books its gold. Destruction returns the object to the pool,
 * running the detach first if it has not happened. Booked gold reaches the wallet when the live
 * list empties, when the level completes or when GetHarvest is called.
 */
#include "game/level/LevelMiteController.h"

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "game/actors/Mite.h"
#include "game/core/IGameRoot.h"
#include "game/core/Provided.h"
#include "game/core/time/TimeManager.h"
#include "game/core/utils/Pool.h"
#include "game/level/LevelEvents.h"
#include "game/profile/Player.h"

namespace {
constexpr int PoolSize = 15;
constexpr int LowFps = 15;
constexpr int LowFpsLiveMites = 4;
constexpr int CriticalFpsActiveMites = 6;
constexpr int MostPerFrame = 2;
constexpr float ParticleLifetime = 2;

int AverageFps() {
    const TimeManager* time = Manager<TimeManager>::Instance();
    return time ? time->AverageFps() : 60;
}

bool IsFpsCritical() { return AverageFps() <= TimeManager::CriticalFps; }
}  // namespace

// Fills the pool ahead of play, so the first spawns need not instantiate. Without a fruit the free
// list stays empty and SpawnMite places nothing.
void LevelMiteController::OnAwake() {
    _mitePool = Pool::CreatePool("mites", GetTransform());
    if (_mite.IsSet() && engine::Assets::Exists(_mite.Path)) {
        for (int i = 0; i < PoolSize; ++i)
            if (engine::GameObject* copy = engine::Instantiate(_mite.Path, &_mitePool->GetTransform()))
                if (Mite* mite = copy->GetComponent<Mite>()) {
                    mite->ToPool();
                    _mitePool->ToPool(mite);
                }
    } else {
        engine::Log::Error(GetGameObject().Name() + ": no mite template " + _mite.Path);
    }
    _particlesPool = Pool::CreatePool("particles");
    _mites.clear();
    _watched.reserve(PoolSize);
    if (const GameSceneMiteFruit* fruit = _fruit.Get()) _positions = fruit->Positions();
}

// Adds what was really spawned, not what was asked: with the defaults of 15 at the start and 5 at
// the same moment, at most 5 are added.
void LevelMiteController::OnInitializeLevel(LevelMaster*) { MaxCount += SpawnMite(_startCount); }

// Can be lower than the size of `_mites`, which also holds mites whose object is inactive;
// SpawnMite checks its limit against that size.
int LevelMiteController::CountCurrent() const {
    return static_cast<int>(std::count_if(_mites.begin(), _mites.end(), [](const engine::Ref<Mite>& mite) {
        return mite && mite->GetGameObject().ActiveInHierarchy();
    }));
}

// Stops at the first obstacle and returns the number placed so far, so callers must expect less
// than `count`.
int LevelMiteController::SpawnMite(int count) {
    int spawned = 0;
    for (; spawned < count; ++spawned) {
        if (_positions.empty() || static_cast<int>(_mites.size()) >= _maxSameMoment) break;
        // At a low frame rate a fifth live mite is still allowed, but with five live ones spawning
        // stops.
        if (AverageFps() <= LowFps && static_cast<int>(_mites.size()) > LowFpsLiveMites) break;
        const float scale = engine::Random::Range(_minScale, _maxScale);
        Pool* pool = _mitePool.Get();
        Mite* mite = pool ? pool->FromPool<Mite>() : nullptr;
        if (!mite) break;
        // A reused mite may still carry tweens from its last use, which would move or scale it
        // after the placement below.
        engine::Tweens::Kill(&mite->GetTransform());
        engine::Tweens::Kill(mite);
        const size_t pick = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(_positions.size())));
        // The spot is copied before the erase, which shifts the list. Taking it off the list keeps
        // a second mite from landing there.
        const GameSceneMiteFruit::MitePosition spot = _positions[pick];
        _positions.erase(_positions.begin() + static_cast<std::ptrdiff_t>(pick));
        const bool sideWays = engine::Random::Range(0, 100) <= 50;
        const float offset = sideWays ? 0 : engine::Random::Range(_minCenterOffset, _maxCenterOffset);

        GameSceneMiteFruit* fruit = _fruit.Get();
        engine::Transform* center = fruit && fruit->GetFruit() ? fruit->GetFruit()->Center() : nullptr;
        const engine::Vector3 point = spot.World();
        engine::Vector3 direction;
        // The distance check avoids normalising a vector of no length. Otherwise the mite is
        // pushed straight away from the fruit's centre, by 0.53 units with the default offsets; a
        // sideways one stays on the spot.
        if (center && engine::Vector3::Distance(center->Position(), point) > 0.00001f)
            direction = (point - center->Position()).Normalized();
        mite->GetTransform().SetPosition(point + direction * offset);
        mite->GetTransform().SetLocalScale({1, 1, 1});

        const float resistance = engine::Random::Range(_resistanceMin, _resistanceMax);
        mite->Init(fruit, spot, center, {scale, scale, scale}, sideWays, resistance, _destroyTimer);
        Watched watch{engine::Ref<Mite>(mite), 0, 0};
        watch.DeTouchToken = mite->OnDeTouchEvent.AddListener([this](Mite* m) { OnDeTouchedMite(m); });
        watch.DestroyToken = mite->OnDestroyEvent.AddListener([this](Mite* m) { OnDestroyMite(m); });
        // Clears records of dead mites and any older record of this reused one, so WatchOf finds
        // the new tokens.
        std::erase_if(_watched, [mite](const Watched& w) { return !w.Target || w.Target.Get() == mite; });
        _watched.push_back(watch);

        Count += 1;
        _mites.emplace_back(mite);
        _subscriber.Publish(LevelMiteSpawnedEvent{engine::Ref<Mite>(mite)});
    }
    return spawned;
}

void LevelMiteController::SpawnMite(int count, float time) { StartRoutine(SpawnMiteCor(count, time)); }

// Raises the target by the full count at once, then spawns over time. Ten mites in 5 seconds cost
// 0.5 seconds each; a single frame of 1.2 seconds makes two due.
engine::Routine LevelMiteController::SpawnMiteCor(int count, float time) {
    MaxCount += count;
    if (count <= 0) co_return;
    const float cost = time / static_cast<float>(count);
    float timer = 0;
    while (count > 0) {
        const int current = CountCurrent();
        // While the level is full, or the frame rate critical with six active mites, the timer
        // stands still, so no backlog builds up.
        if (current >= _maxSameMoment || (current >= CriticalFpsActiveMites && IsFpsCritical())) {
            co_await engine::NextFrame();
            co_await engine::NextFrame();
            continue;
        }
        timer += engine::Time::DeltaTime();
        if (timer > cost) {
            // With no time to spread over, the cost is zero; the fixed number replaces a division
            // by zero.
            const int due = cost > 0 ? static_cast<int>(timer / cost) : MostPerFrame;
            // Only mites really placed are subtracted, so a blocked spawn is tried again later.
            count -= SpawnMite(std::min(due, MostPerFrame));
            timer = 0;
        }
        if (count > 0) co_await engine::NextFrame();
    }
}

// The pointer is into `_watched` and holds only until that vector next changes.
LevelMiteController::Watched* LevelMiteController::WatchOf(const Mite* mite) {
    for (Watched& watch : _watched)
        if (watch.Target.Get() == mite) return &watch;
    return nullptr;
}

// Runs from the mite's own event or from OnDestroyMite; the zeroed token keeps the listener from
// being removed twice.
void LevelMiteController::OnDeTouchedMite(Mite* mite) {
    if (Watched* watch = WatchOf(mite); watch && watch->DeTouchToken) {
        mite->OnDeTouchEvent.RemoveListener(watch->DeTouchToken);
        watch->DeTouchToken = 0;
    }
    CountDeTouched += 1;
    // A spot listed twice could be given to two mites at once.
    if (std::find(_positions.begin(), _positions.end(), mite->Position) == _positions.end())
        _positions.push_back(mite->Position);
    if (engine::Random::Range(0, 100) <= 15 && !_particle.empty()) {
        const engine::TemplateRef& particle =
            _particle[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(_particle.size())))];
        const engine::Vector3 at = mite->GetTransform().Position();
        if (particle.IsSet() && engine::Assets::Exists(particle.Path))
            if (engine::GameObject* effect = engine::Instantiate(particle.Path)) {
                effect->GetTransform().SetPosition({at.x, at.y, -5});
                engine::Destroy(effect, ParticleLifetime);
            }
    }
    std::erase_if(_mites, [mite](const engine::Ref<Mite>& live) { return !live || live.Get() == mite; });
    // The sum is cut to a whole number for each mite: 1.5 plus an extra 2 books 3.
    _goldGain += static_cast<int>(_extraMiteGold + _miteGold);
    if (_mites.empty()) GetHarvest();
    _subscriber.Publish(LevelMiteDetachedEvent{engine::Ref<Mite>(mite)});
}

void LevelMiteController::OnDestroyMite(Mite* mite) {
    if (Watched* watch = WatchOf(mite)) {
        if (watch->DestroyToken) mite->OnDestroyEvent.RemoveListener(watch->DestroyToken);
        watch->DestroyToken = 0;
    }
    // A mite destroyed while still listed was never detached, so its spot, count and gold are
    // settled here. This comes before its record is erased, because the detach needs the token in
    // it.
    const bool live = std::any_of(_mites.begin(), _mites.end(), [mite](const auto& m) { return m.Get() == mite; });
    if (live) OnDeTouchedMite(mite);
    std::erase_if(_watched, [mite](const Watched& w) { return !w.Target || w.Target.Get() == mite; });
    mite->ToPool();
    if (Pool* pool = _mitePool.Get()) pool->ToPool(mite);
    OnDestroyMiteEvent.Invoke(mite);
}

// The pending sum is cleared after paying, so repeated calls do not pay the same gold again.
void LevelMiteController::GetHarvest() {
    if (_goldGain <= 0) return;
    if (IGameRoot* game = Provided<IGameRoot>::Instance())
        game->CurrentPlayer().Wallet.Add(WalletCurrencyType::Gold, _goldGain);
    _goldGain = 0;
}

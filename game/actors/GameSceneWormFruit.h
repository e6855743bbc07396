#pragma once

#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/CallbackList.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Vector3.h"

namespace Fruit {
class Fruit;
}
class GameSceneWorm;

/// Ties a fruit to the worms stuck in it: its face follows how far they are out, and a worm
/// that comes free throws the fruit's effect and is announced with its push direction.
class GameSceneWormFruit : public engine::Behaviour {
public:
    engine::CallbackList<engine::Vector3> OnDetouchEvent;

    const std::vector<engine::Ref<GameSceneWorm>>& Worms() const { return _worms; }
    ::Fruit::Fruit* GetFruit() const { return _fruit.Get(); }
    /// The mean of the worms' detach percents, each never below 0.01 of its range.
    float DetachedPercent() const;
    bool AllDetached() const;

    void AddWorm(GameSceneWorm* worm);
    void SpawnParticle(const engine::Vector3& position, const engine::Vector3& direction);
    void SetDeTouchStatePercent(float percent, bool force);
    void FallowFruit(engine::Transform* node);

    template <class V>
    void Fields(V& v) {
        v("_fruit", _fruit);
        v("_worms", _worms);
    }

protected:
    void Awake() override;

public:
    void Update() override;

protected:
    void OnDestroy() override;

private:
    void Listen(GameSceneWorm* worm);
    void OnDeTouched(GameSceneWorm* worm);
    engine::Routine Fallow(engine::Ref<engine::Transform> node);

    engine::Ref<::Fruit::Fruit> _fruit;
    std::vector<engine::Ref<GameSceneWorm>> _worms;
    /// (worm, listener token) of the worms still listened to.
    std::vector<std::pair<engine::Ref<GameSceneWorm>, int>> _listening;
};

#pragma once

#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/CallbackList.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Vector3.h"
#include "game/level/LevelController.h"
#include "game/level/LevelDailyMiteHuntContainerKind.h"

class LevelDailyMiteHuntContainer;
class Mite;

/// The row of containers of the daily hunt, moving a fixed step each frame and closing into a
/// ring: the container that reaches the end of the row comes round to its front.
class LevelDailyMiteHuntContainerController : public LevelController {
public:
    using Container = LevelDailyMiteHuntContainerKind;

    /// Takes the mite (destroys it) and tells the multiplier; false for a dead mite when
    /// `ignoreDead` is set.
    bool GetMite(Mite* mite, float multiplier, bool ignoreDead);
    /// Into the container nearest to the mite along x; the earliest wins a tie.
    void PutMiteToCloseContainer(Mite* mite);

    const std::vector<engine::Ref<LevelDailyMiteHuntContainer>>& Containers() const { return _containersLive; }
    const engine::Vector3& LastPosition() const { return _lastPosition; }

    engine::CallbackList<Mite*, float> OnGetMiteEvent;

    void Update() override;

    template <class V>
    void Fields(V& v) {
        v("_containerTransform", _containerTransform);
        v("_containerPrefab", _containerPrefab);
        v("_space", _space);
        v("_speed", _speed);
        v("_moveVector", _moveVector);
        v("_extraContainers", _extraContainers);
        v("_spawnVector", _spawnVector);
        v("_containers", _containers);
    }

protected:
    void OnInitializeLevel(LevelMaster* master) override;

private:
    engine::Ref<engine::Transform> _containerTransform;
    engine::TemplateRef _containerPrefab;
    float _space = 2;
    float _speed = 1;
    engine::Vector3 _moveVector{-1, 0, 0};
    int _extraContainers = 3;
    engine::Vector3 _spawnVector{-1, 0, 0};
    std::vector<Container> _containers;
    engine::Vector3 _lastPosition;
    std::vector<engine::Ref<LevelDailyMiteHuntContainer>> _containersLive;
};

#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/CallbackList.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class Fish;
class FishPatrolPoints;

/// A water volume of a level: its trigger holds fish, its height (the water body's local y
/// scale) can change, and a transfusion marks it busy while it works on it.
class Water : public engine::Behaviour {
public:
    void Start() override;
    /// Lays the water out again after its values were edited.
    void ValidateInEditor();

    int FishCount() const { return static_cast<int>(Fishes.size()); }
    void AddFish(Fish* fish);
    void RemoveFish(Fish* fish);
    /// The water body takes the height as its local y scale.
    void UpWater();
    /// Counter-scales the container against the water body's stretch.
    void ChangeWaterLevel();
    void SetWaterHeight(float height);
    void StartFill() { _isBusy = true; }
    void EndFill() { _isBusy = false; }
    /// The water object's own width.
    void SetSize(float width);

    FishPatrolPoints* PatrolPoints() const { return _patrolPoints.Get(); }
    engine::Transform* WaterTransform() const { return _water.Get(); }
    bool IsBusy() const { return _isBusy; }
    float WaterHeight() const { return _waterHeight; }

    std::vector<engine::Ref<Fish>> Fishes;
    engine::CallbackList<> OnFilledEvent;

    template <class V>
    void Fields(V& v) {
        v("OnFilledEvent", OnFilledEvent);
        v("_water", _water);
        v("_patrolPoints", _patrolPoints);
        v("_container", _container);
        v("_waterHeight", _waterHeight);
        v("_timeForUpWater", _timeForUpWater);
        v("_UnSaveScaleContainer", _UnSaveScaleContainer);
    }

private:
    engine::Ref<engine::Transform> _water;
    engine::Ref<FishPatrolPoints> _patrolPoints;
    engine::Ref<engine::Transform> _container;
    bool _isBusy = false;
    float _waterHeight = 1;
    float _timeForUpWater = 0;
    engine::Ref<engine::Transform> _UnSaveScaleContainer;
};

#pragma once

#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/CallbackList.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/actors/GameSceneMiteFruit.h"
#include "game/level/LevelController.h"

class Mite;
class Pool;

/// Spawns mites from a pool onto the free spots of the level's mite fruit, counts them, pays
/// the gold of detached ones in batches and recycles destroyed ones.
class LevelMiteController : public LevelController {
public:
    /// Spawns up to `count` mites now; how many it spawned.
    int SpawnMite(int count);
    /// Spawns `count` more mites spread over `time` seconds, as the frame rate allows.
    void SpawnMite(int count, float time);
    engine::Routine SpawnMiteCor(int count, float time);
    void AddMaxMite(int max) { MaxCount += max; }
    void SetExtraGold(int gold) { _extraMiteGold = static_cast<float>(gold); }
    void SetMaxSame(int count) { _maxSameMoment = count; }
    /// Pays the gold of the detached mites not paid yet.
    void GetHarvest();

    int Count = 0;
    int CountDeTouched = 0;
    /// The mites the level asks for: the mite goal's target.
    int MaxCount = 0;
    /// Live mites whose object is active.
    int CountCurrent() const;
    const std::vector<engine::Ref<Mite>>& Mites() const { return _mites; }
    const std::vector<GameSceneMiteFruit::MitePosition>& FreePositions() const { return _positions; }
    int GoldGain() const { return _goldGain; }
    int MaxSameMoment() const { return _maxSameMoment; }
    float ExtraMiteGold() const { return _extraMiteGold; }
    Pool* MitePool() const { return _mitePool.Get(); }

    /// After a destroyed mite went back to the pool.
    engine::CallbackList<Mite*> OnDestroyMiteEvent;

    template <class V>
    void Fields(V& v) {
        v("_particle", _particle);
        v("_fruit", _fruit);
        v("_mite", _mite);
        v("_destroyTimer", _destroyTimer);
        v("_startCount", _startCount);
        v("_maxSameMoment", _maxSameMoment);
        v("_minStep", _minStep);
        v("_minCenterOffset", _minCenterOffset);
        v("_maxCenterOffset", _maxCenterOffset);
        v("_minScale", _minScale);
        v("_maxScale", _maxScale);
        v("_resistanceMin", _resistanceMin);
        v("_resistanceMax", _resistanceMax);
        v("_miteGold", _miteGold);
    }

protected:
    void OnAwake() override;
    void OnInitializeLevel(LevelMaster* master) override;
    /// Gold still pending when the level ends is paid before the completion window counts it.
    void OnLevelComplete(const LevelCompleteEvent&) override { GetHarvest(); }

private:
    struct Watched {
        engine::Ref<::Mite> Target;
        int DeTouchToken = 0;
        int DestroyToken = 0;
    };

    bool Place(Mite& mite);
    void OnDeTouchedMite(Mite* mite);
    void OnDestroyMite(Mite* mite);
    Watched* WatchOf(const Mite* mite);

    std::vector<engine::TemplateRef> _particle;
    engine::Ref<GameSceneMiteFruit> _fruit;
    engine::TemplateRef _mite;
    float _destroyTimer = 1;
    int _startCount = 15;
    int _maxSameMoment = 5;
    float _minStep = 0.5f;
    float _minCenterOffset = 0.53f;
    float _maxCenterOffset = 0.53f;
    float _minScale = 0.5f;
    float _maxScale = 1.5f;
    float _resistanceMin = 300;
    float _resistanceMax = 500;
    float _miteGold = 1;

    std::vector<GameSceneMiteFruit::MitePosition> _positions;
    std::vector<engine::Ref<Mite>> _mites;
    std::vector<Watched> _watched;
    float _extraMiteGold = 0;
    int _goldGain = 0;
    engine::Ref<Pool> _mitePool;
    engine::Ref<Pool> _particlesPool;
};

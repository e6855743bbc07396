#pragma once

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector3.h"
#include "engine/physics/Rigidbody.h"

/// A treasure chest that opens, once, when it is knocked or dragged out of its range; its
/// opening is announced on the bus, where the chest goal pays its reward.
class Chest : public engine::Behaviour {
public:
    static constexpr const char* OpenState = "chest_open_animation";

    void Awake() override;
    void Start() override;
    void Update() override;
    void Open();
    bool IsOutside() const;
    void EditorOpen() { Open(); }

    bool IsOpened() const { return _isOpened; }
    int Gold() const { return _gold; }
    int GemsMin() const { return _gemsMin; }
    int GemsMax() const { return _gemsMax; }

    template <class V>
    void Fields(V& v) {
        v("_rigidbody", _rigidbody);
        v("_animator", _animator);
        v("_offset", _offset);
        v("_openRange", _openRange);
        v("_gold", _gold);
        v("_gemsMin", _gemsMin);
        v("_gemsMax", _gemsMax);
        v("_openClip", _openClip);
        v("_startPlace", _startPlace);
        v("_isOpened", _isOpened);
    }

private:
    engine::Ref<engine::Rigidbody> _rigidbody;
    engine::Ref<engine::Animator> _animator;
    engine::Vector3 _offset;
    float _openRange = 0;
    int _gold = 0;
    int _gemsMin = 0;
    int _gemsMax = 0;
    std::string _openClip;
    engine::Vector3 _startPlace;
    bool _isOpened = false;
};

/// Raised on the bus when a chest opens; the level's chest goal hears it.
struct LevelChestOpenEvent {
    engine::Ref<::Chest> Chest;
};

#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector3.h"

class GameSceneWormFruit;

/// Squashes and leans a fruit while its single worm is pulled, and shakes it when the worm is
/// let go or comes out; the reaction plays once per fruit.
class GameSceneWormFruitWormInteraction : public engine::Behaviour {
public:
    engine::Vector3 DragDir;
    bool IsAnimating() const { return _anim; }
    bool IsDragging() const { return _drag; }
    float RotatePercent() const { return _rotatePercent; }

    template <class V>
    void Fields(V& v) {
        v("_fruit", _fruit);
    }

protected:
    void Start() override;

public:
    void Update() override;

protected:
    void OnDestroy() override;

private:
    void Lean(const class GameSceneWorm& worm);
    void OnDetouch(engine::Vector3 direction);
    void Push(bool detached);

    engine::Ref<GameSceneWormFruit> _fruit;
    engine::Vector3 _startRotate;
    engine::Vector3 _startPlace;
    float _startScale = 1;
    bool _drag = false;
    bool _startDrag = false;
    bool _anim = false;
    bool _canAnim = false;
    float _rotatePercent = 0;
    int _listener = 0;
};

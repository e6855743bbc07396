#pragma once

#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/Behaviour.h"
#include "engine/core/CallbackList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector3.h"
#include "engine/render/SpriteRenderer.h"
#include "game/minigames/snake/SnakeLevelMaster.h"

class AnimationRandomPlayWithSound;
class SnakeBonus;
class SnakeCharacterPart;
class SnakeCharacterSnakeRender;
namespace Characters::Worm {
class Worm;
}

/// A snake of the arena: a chain of parts whose head crawls along `Direction` while every other
/// part walks the breadcrumbs of the one ahead of it. Grows at the head, dies on walls, on other
/// snakes' bodies and at the edge of the safe circle (through the contacts of its parts).
class SnakeCharacterSnake : public engine::Behaviour {
public:
    /// Below this length a direction counts as none.
    static constexpr float MinDirection = 1e-5f;
    static constexpr float DestroyPartDelay = 0.1f;
    /// Parts made beside the first ones, so that a snake grows from what it has (about a game's
    /// growth of a long snake: the eight bonuses hold 14 parts a round).
    static constexpr int SpareParts = 48;

    engine::CallbackList<SnakeCharacterSnake*> OnDestroyEvent;
    engine::CallbackList<SnakeCharacterSnake*> OnDeathEvent;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void Init(engine::Transform* container);
    void SetMaster(SnakeLevelMaster* master) { Master.Reset(master); }
    void SetColor(const SnakeLevelMaster::WormColor& color);
    void SetSpeedMultiplier(float m) {
        _moveSpeed *= m;
        _rotateSpeed *= m;
    }
    void SetMoveSpeed(int speed) { _moveSpeed = static_cast<float>(speed); }
    void Activate(bool on);
    void RotateByDirection(const engine::Vector3& direction);
    void Death();
    void GetKill();
    void ConsumeBonus(SnakeBonus& bonus);
    void CreatePart();
    void DestroySnake();
    void FadeBlink();
    void OnInteract(SnakeCharacterPart& part, engine::GameObject& other);
    void OnUpdateRender();
    void AddPartIfHide(float cooldown);
    bool CheckVisible();
    void ReCalculateDistance() {}
    /// The head's and every part's step of one frame.
    void Move(float deltaTime);

    float RotateSpeed() const { return _rotateSpeed; }
    float MoveSpeed() const { return _moveSpeed; }
    float SegmentDistance() const { return _segmentDistance; }
    engine::Transform* Head() const { return _head.Get(); }
    engine::Transform* Tail() const { return _tail.Get(); }
    SnakeCharacterSnakeRender* Render() const { return _snakeRender.Get(); }
    Characters::Worm::Worm* Worm() const { return _worm.Get(); }
    /// Some part was in the camera's view at the last frame.
    bool IsVisiable() const;
    int PartCount() const { return static_cast<int>(Parts.size()); }
    /// The head part, or null.
    SnakeCharacterPart* HeadPart() const;

    std::vector<engine::Ref<SnakeCharacterPart>> Parts;
    int Kills = 0;
    long long Fruits = 0;
    engine::Ref<SnakeLevelMaster> Master;
    SnakeLevelMaster::WormColor Color;
    engine::Vector3 Direction{0, 1, 0};
    bool IsDead = false;
    bool IsDestroyed = false;
    bool IsActivate = false;
    bool IsPlayer = false;

    template <class V>
    void Fields(V& v) {
        v("_container", _container);
        v("_partPrefab", _partPrefab);
        v("_tail", _tail);
        v("_head", _head);
        v("_tailRender", _tailRender);
        v("_headRender", _headRender);
        v("_snakeRender", _snakeRender);
        v("_segmentDistance", _segmentDistance);
        v("_worm", _worm);
        v("_animation", _animation);
        v("_rotateSpeed", _rotateSpeed);
        v("_width", _width);
        v("_length", _length);
        v("_moveSpeed", _moveSpeed);
        v("_isDestroyOnWall", _isDestroyOnWall);
    }

private:
    /// A part for growth: a spare one made with the snake, else a new one from the template.
    SnakeCharacterPart* MakePart();
    SnakeCharacterPart* NewPart();
    void Paint(const engine::Color& color);
    engine::Routine DestroyRoutine();
    engine::Routine AddPartHide(float cooldown);

    engine::Ref<engine::Transform> _container;
    engine::TemplateRef _partPrefab;
    engine::Ref<engine::Transform> _tail;
    engine::Ref<engine::Transform> _head;
    engine::Ref<engine::SpriteRenderer> _tailRender;
    engine::Ref<engine::SpriteRenderer> _headRender;
    engine::Ref<SnakeCharacterSnakeRender> _snakeRender;
    float _segmentDistance = 0.5f;
    engine::Ref<Characters::Worm::Worm> _worm;
    engine::Ref<AnimationRandomPlayWithSound> _animation;
    float _rotateSpeed = 5;
    float _width = 0.8f;
    int _length = 4;
    float _moveSpeed = 5;
    bool _isDestroyOnWall = true;
    engine::RoutineHandle AddPartHideRoutine;
    int _renderToken = 0;
    // Parts made with the snake, idle and inactive until it grows.
    std::vector<engine::Ref<SnakeCharacterPart>> _spareParts;
};

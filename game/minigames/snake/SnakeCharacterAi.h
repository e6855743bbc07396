#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector3.h"
#include "game/profile/data/SnakeLeagueData.h"

class SnakeCharacterSnake;

/// A bot's steering: random turns, turns away from the edge of the safe circle and, as its
/// switches allow, from other bodies and towards fruit.
class SnakeCharacterAi : public engine::Behaviour {
public:
    /// Added per frame while an obstacle stays in view.
    static constexpr float AvoidStep = 30;
    static constexpr float SearchStep = 15;
    static constexpr float SearchRange = 5;
    /// Rays see the default layer only.
    static constexpr int RayLayers = 1;

    void Awake() override;
    void Update() override;

    void Init(const SnakeLeagueData::SnakeLeagueAiSettings& settings);
    /// Whether an obstacle lies ahead; sets the angle of the turn away from it.
    bool IsSeeBlock();
    engine::Routine SearchingBonuses();

    /// `direction` turned about z by `degrees`, counter-clockwise as the camera sees the arena.
    static engine::Vector3 Turn(const engine::Vector3& direction, float degrees);

    float SeeDistance = 1;
    const SnakeLeagueData::SnakeLeagueAiSettings& Settings() const { return _settings; }
    float RotateTimer() const { return _rotateTimer; }
    float RotateTimerCounter() const { return _rotateTimerCounter; }
    bool SeenBlock() const { return _seenBlock; }
    bool Rotation() const { return _rotation; }
    const engine::Vector3& RotateTo() const { return _rotateTo; }
    float RotateAngel() const { return _rotateAngel; }
    bool Inited() const { return _inited; }
    SnakeCharacterSnake* Snake() const { return _snake.Get(); }

    template <class V>
    void Fields(V& v) {
        v("_snake", _snake);
        v("_rotateTimer", _rotateTimer);
        v("SeeDistance", SeeDistance);
        v("_rotateCooldownTimer", _rotateCooldownTimer);
    }

private:
    /// The planar distance to the first snake part on the ray, or -1.
    float FirstPartDistance(const engine::Vector3& from, const engine::Vector3& to, bool& any);

    engine::Ref<SnakeCharacterSnake> _snake;
    float _rotateTimer = 3;
    float _rotateCooldownTimer = 0.2f;
    float _rotateTimerCounter = 0;
    bool _seenBlock = false;
    bool _rotation = false;
    engine::Vector3 _rotateTo;
    engine::Vector3 _seeFruit;
    float _rotateAngel = 0;
    SnakeLeagueData::SnakeLeagueAiSettings _settings;
    bool _inited = false;
    std::vector<engine::GameObject*> _hits;
};

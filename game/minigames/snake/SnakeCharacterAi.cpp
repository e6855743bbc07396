/*
 * Steers a bot's snake by choosing a wanted direction in `_rotateTo` and feeding it to the snake
 * each frame until the snake faces it. `Update` picks that direction from obstacles and from a
 * random timer, while the `SearchingBonuses` routine runs beside it and overwrites the same fields
 * when its ray meets a bonus. `_rotation` marks a turn in progress and `_seenBlock` marks one
 * begun for an obstacle, which also holds back the bonus search.
 */
#include "game/minigames/snake/SnakeCharacterAi.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Mathf.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector2.h"
#include "game/core/utils/Utils.h"
#include "game/minigames/snake/SnakeBonus.h"
#include "game/minigames/snake/SnakeCharacterPart.h"
#include "game/minigames/snake/SnakeCharacterSnake.h"
#include "game/minigames/snake/SnakeLevelMaster.h"
#include "game/profile/data/ProviderManager.h"

namespace {

constexpr float DoneAngle = 0.01f;
constexpr float SearchPause = 3;

float Planar(const engine::Vector3& a, const engine::Vector3& b) {
    return engine::Vector2(a.x - b.x, a.y - b.y).Magnitude();
}

}  // namespace

engine::Vector3 SnakeCharacterAi::Turn(const engine::Vector3& direction, float degrees) {
    return engine::Quaternion::Euler(0, 0, degrees) * direction;
}

void SnakeCharacterAi::Awake() {
    // Settings handed over by `Init` before this call must not be replaced by the profile's usual
    // ones.
    if (_inited) return;
    _rotateTimerCounter = 0;
    if (ProviderManager* provider = Manager<ProviderManager>::Instance())
        _settings = provider->Data().SnakeLeagueData().UsualGameAiSettings();
}

// Call it once per bot: the factors multiply the current fields, so a second call would stretch
// `SeeDistance` again and start a second search routine.
void SnakeCharacterAi::Init(const SnakeLeagueData::SnakeLeagueAiSettings& settings) {
    _settings = settings;
    _inited = true;
    _rotateTimerCounter = 0;
    if (_settings.SearchingBonuses) StartRoutine(SearchingBonuses());
    if (_settings.FarSeen) SeeDistance *= 2;
    if (_settings.FastRotation) _rotateTimer *= 0.3f;
}

void SnakeCharacterAi::Update() {
    SnakeCharacterSnake* snake = _snake.Get();
    if (!snake || snake->IsDead) return;
    if (_rotation) {
        snake->RotateByDirection(_rotateTo);
        const engine::Vector3 direction = snake->Direction;
        // An angle to a zero vector means nothing, so a missing direction on either side ends the
        // turn as well.
        if (_rotateTo.Magnitude() == 0 || direction.Magnitude() == 0 ||
            engine::Vector3::Angle(_rotateTo, direction) <= DoneAngle)
            _seenBlock = _rotation = false;
        // The view is tested during the turn too. While it stays blocked, the goal moves to 30
        // degrees from the current heading each frame, so the snake keeps turning until the way is
        // clear.
        if (IsSeeBlock()) {
            _seenBlock = _rotation = true;
            _rotateTo = Turn(snake->Direction, AvoidStep);
        }
        return;
    }
    if (!_seenBlock && IsSeeBlock()) {
        _seenBlock = _rotation = true;
        _rotateTo = Turn(snake->Direction, _rotateAngel);
    }
    const float now = engine::Time::GameTime();
    // The counter holds the game time of the next random turn, not a remaining duration.
    if (_rotateTimerCounter < now) {
        _rotation = true;
        _rotateTo = Turn(snake->Direction, static_cast<float>(engine::Random::Range(-90, 90)));
        _rotateTimerCounter = now + _rotateTimer;
    }
}

float SnakeCharacterAi::FirstPartDistance(const engine::Vector3& from, const engine::Vector3& to, bool& any) {
    _hits.clear();
    Utils::RayCastAllFrom(from, to, RayLayers, _hits);
    for (engine::GameObject* hit : _hits)
        if (hit && hit->GetComponent<SnakeCharacterPart>()) {
            any = true;
            // Measured to the part's centre, not to the point where the ray met it.
            return Planar(from, hit->GetTransform().Position());
        }
    any = false;
    return -1;
}

bool SnakeCharacterAi::IsSeeBlock() {
    SnakeCharacterSnake* snake = _snake.Get();
    SnakeCharacterPart* head = snake ? snake->HeadPart() : nullptr;
    if (!head) return false;
    const engine::Vector3 h = head->GetTransform().Position();
    const engine::Vector3 ahead = h + snake->Direction * SeeDistance;
    const SnakeLevelMaster* master = snake->Master.Get();
    const bool safe = !master || master->IsSafePlace(ahead);
    // Without `AvoidPlayers` only the safe circle counts, and an unsafe point ahead settles the
    // answer before any ray is cast.
    if (!_settings.AvoidPlayers || !safe) return !safe;
    const engine::Vector3 right = head->GetTransform().Right();
    bool bodyAhead = false, onLeft = false, onRight = false;
    FirstPartDistance(h, ahead, bodyAhead);
    const float left = FirstPartDistance(h, h - right * SeeDistance, onLeft);
    const float rightDistance = FirstPartDistance(h, h + right * SeeDistance, onRight);
    if (onRight) {
        if (!bodyAhead) {
            _rotateAngel = 0;
            return false;
        }
        // Positive angles turn away from the right side. With parts on both sides, distances 0.8
        // and 0.6 leave no room and give 180, while left 1.5 and right 0.6 give 90, towards the
        // wider gap.
        if (left < 0) _rotateAngel = 90;
        else if (left < 1 && rightDistance < 1) _rotateAngel = 180;
        else _rotateAngel = rightDistance < left ? 90.0f : -90.0f;
        return true;
    }
    _rotateAngel = bodyAhead ? -90.0f : 0.0f;
    return bodyAhead;
}

engine::Routine SnakeCharacterAi::SearchingBonuses() {
    // Drawn once per bot and reused for each wait, so bots started together search out of step.
    // The added 0.08 keeps the wait above zero.
    const float pause = engine::Random::Range(0.0f, 5.0f) + 0.08f;
    SnakeCharacterSnake* snake = _snake.Get();
    if (snake) _seeFruit = snake->Direction;
    co_await engine::WaitForSeconds(pause);
    // Both lists keep their capacity from search to search: a steady game allocates nothing here.
    std::vector<engine::GameObject*> hits;
    std::vector<engine::Ref<engine::GameObject>> seen;
    while (true) {
        snake = _snake.Get();
        if (!snake || snake->IsDead || snake->IsDestroyed || snake->Parts.empty()) co_return;
        // The ray sweeps 15 degrees a pass, a full circle in 24 passes, and goes on turning while
        // an obstacle suspends the casts.
        _seeFruit = Turn(_seeFruit, SearchStep);
        if (_seenBlock) {
            co_await engine::WaitForSeconds(pause);
            continue;
        }
        SnakeCharacterPart* head = snake->HeadPart();
        if (head) {
            const engine::Vector3 h = head->GetTransform().Position();
            hits.clear();
            Utils::RayCastAllFrom(h, h + _seeFruit * SearchRange, RayLayers, hits);
            // The objects may go while the routine waits between them.
            seen.assign(hits.begin(), hits.end());
            for (const engine::Ref<engine::GameObject>& hit : seen) {
                engine::GameObject* object = hit.Get();
                if (!object || !object->GetComponent<SnakeBonus>()) continue;
                _rotation = true;
                _rotateTo = _seeFruit;
                // Puts off the next random turn so that it can't break the approach: with a timer
                // of 3, it comes no sooner than 5 seconds from now.
                _rotateTimerCounter = engine::Time::GameTime() + _rotateTimer + 2;
                co_await engine::WaitForSeconds(SearchPause);
            }
        }
        co_await engine::WaitForSeconds(pause);
    }
}

#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/Behaviour.h"
#include "engine/core/CallbackList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector3.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/events/EventsSubscriber.h"

class DeathZone;
class Pool;
class SnakeCamera;
class SnakeCharacterSnake;
class SnakeCoin;
class SnakeUi;
struct CurrencyChangeEvent;

/// The master of the snake arena: wires the snakes, runs the cover, the countdown and the
/// start, ranks the snakes by length every half second, turns deaths into coin and gem drops,
/// ends the game, reports a rated game to the league and shows the result window.
class SnakeLevelMaster : public engine::Behaviour {
public:
    /// A colour pair of a snake: hex digits without the leading "#".
    struct WormColor {
        std::string ColorMainHex = "FFFFFF";
        std::string ColorExtraHex = "FFFFFF";

        /// Body line, head, tail and the middle of the snake's bar.
        engine::Color ColorMain() const { return Parse(ColorMainHex); }
        /// The ends of the bar.
        engine::Color ColorExtra() const { return Parse(ColorExtraHex); }

        template <class V>
        void Fields(V& v) {
            v("ColorMainHex", ColorMainHex);
            v("ColorExtraHex", ColorExtraHex);
        }

    private:
        static engine::Color Parse(const std::string& hex);
    };

    static constexpr int CoinPoolSize = 100;
    static constexpr float RankingPeriod = 0.5f;
    static constexpr float CountdownSeconds = 3;
    static constexpr float DropRadius = 2;
    static constexpr float CrownHeight = 0.8f;

    /// Interstitial alternation of this run: false at start, never saved.
    inline static bool Ads = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    /// The launcher's mode, from the load's completion; the set-up that depends on it waits for
    /// the first frame, which comes after it.
    void SetRating(bool rating) { IsRating = rating; }
    /// Speed multiplier, bot steering switches and colours: once, on the first frame (or sooner
    /// when a scene component needs them set).
    void SetUpMode();
    bool IsSafePlace(const engine::Vector3& position) const;
    void GameComplete(bool win);
    void ExitGame() { GameComplete(false); }
    WormColor GetColor(int number) const;
    void OnDestroySnake(SnakeCharacterSnake* snake);

    SnakeCharacterSnake* Player() const { return _snakeCharacter.Get(); }
    SnakeUi* Ui() const { return _ui.Get(); }
    SnakeCamera* Camera() const { return _camera.Get(); }
    const std::vector<engine::Ref<DeathZone>>& DeathZones() const { return _deathZones; }
    engine::GameObject* Crown() const { return _crown.Get(); }
    int Places() const { return _places; }
    /// The snakes ordered by part count, most first, stable; destroyed ones left out.
    std::vector<engine::Ref<SnakeCharacterSnake>> Ranking() const;

    bool IsRating = false;
    long long GoldGain = 0;
    long long GemsGain = 0;
    int TopPos = 0;
    int MaxTopPos = 0;
    bool IsGameEnd = false;
    std::vector<engine::Ref<SnakeCharacterSnake>> Snakes;
    std::vector<engine::Ref<SnakeCharacterSnake>> SnakeBots;

    template <class V>
    void Fields(V& v) {
        v("_snakes", _snakes);
        v("_background", _background);
        v("_backgroundsRating", _backgroundsRating);
        v("_backgroundsNormal", _backgroundsNormal);
        v("_eventComplete", _eventComplete);
        v("_crownPrefab", _crownPrefab);
        v("_snakeCoinPrefab", _snakeCoinPrefab);
        v("_colors", _colors);
        v("_camera", _camera);
        v("_snakeCharacter", _snakeCharacter);
        v("_ui", _ui);
        v("_dropGemMin", _dropGemMin);
        v("_dropGemMax", _dropGemMax);
    }

private:
    engine::Routine Opening();
    engine::Routine UpdateState();
    engine::Routine CompleteCor(bool win);
    void ShowAds();
    void OnCurrencyChange(const CurrencyChangeEvent& e);
    /// A coin from the pool (or a new one when the pool is empty) dropped around `at`.
    void Drop(const engine::Vector3& at, int type);
    void StopGame();

    engine::Ref<engine::Transform> _snakes;
    engine::Ref<engine::SpriteRenderer> _background;
    std::vector<std::shared_ptr<engine::Sprite>> _backgroundsRating;
    std::vector<std::shared_ptr<engine::Sprite>> _backgroundsNormal;
    engine::CallbackList<> _eventComplete;
    engine::TemplateRef _crownPrefab;
    engine::TemplateRef _snakeCoinPrefab;
    std::vector<WormColor> _colors;
    engine::Ref<SnakeCamera> _camera;
    engine::Ref<SnakeCharacterSnake> _snakeCharacter;
    std::vector<engine::Ref<DeathZone>> _deathZones;
    engine::Ref<SnakeUi> _ui;
    engine::Ref<engine::GameObject> _crown;
    int _dropGemMin = 1;
    /// Excluded: a death drops 1 to 3 gems.
    int _dropGemMax = 4;
    std::unique_ptr<EventsSubscriber<SnakeLevelMaster>> _subscriber;
    bool _isDestroy = false;
    engine::Ref<Pool> _goldPool;
    int _places = 0;
    engine::RoutineHandle _updateCor;
    bool _modeSetUp = false;
    /// The master's handler on each snake's death event.
    std::vector<std::pair<engine::Ref<SnakeCharacterSnake>, int>> _deathTokens;
};

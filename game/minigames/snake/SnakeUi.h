/*
 * The snake arena's handle on its on-screen display. The references and settings listed in Fields
 * are configured from outside, while the bars, master, death tokens and kill text are run-time
 * state, so no snake is shown until Init gets a master. Image and text references may be empty,
 * and the methods test them before use.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Vector3.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/events/EventsSubscriber.h"
#include "game/profile/WalletCurrencyType.h"

class CurrencyPanel;
class SnakeCharacterSnake;
class SnakeLevelMaster;
class SnakePlayerBar;

/// The arena's overlay: the cover, the countdown, the length bars, the kill counter, the
/// currency panel with its flying pickups and the settings button.
class SnakeUi : public engine::Behaviour {
public:
    // Seconds between two refreshes, so a new kill can take this long to appear.
    static constexpr float RefreshPeriod = 0.2f;

    void Awake() override;
    void OnDestroy() override;

    void Init(SnakeLevelMaster* master);
    void FadeIn();
    void FadeOut();
    void Count(int i);
    // Runs the countdown alone; the master is not told when it finishes.
    void StartGame() { Count(3); }
    void SpawnFly(WalletCurrencyType type, const engine::Vector3& position, int count);
    void OnClickSettings();
    // Also called by the settings window through the callback given to it.
    void OnClickHome();
    void OnDestroySnake(SnakeCharacterSnake* snake);
    void UpdateBars();

    // Includes bars that are hidden for ranking too low, so its size is not the number on screen.
    const std::vector<engine::Ref<SnakePlayerBar>>& Bars() const { return _list; }
    engine::Text* Counter() const { return _counter.Get(); }
    engine::Text* Kills() const { return _kills.Get(); }
    engine::Image* Fade() const { return _fade.Get(); }
    int MaxSeen() const { return _maxSeen; }

    template <class V>
    void Fields(V& v) {
        v("_canvas", _canvas);
        v("_currencyPanel", _currencyPanel);
        v("_fade", _fade);
        v("_kills", _kills);
        v("_barPrefab", _barPrefab);
        v("_maxSeen", _maxSeen);
        v("_container", _container);
        v("_flags", _flags);
        v("_playerFlag", _playerFlag);
        v("_counter", _counter);
    }

private:
    engine::Routine UpdateState();

    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<CurrencyPanel> _currencyPanel;
    engine::Ref<engine::Image> _fade;
    engine::Ref<engine::Text> _kills;
    engine::TemplateRef _barPrefab;
    // How many leading ranks are visible; the player's bar comes on top of these when it ranks
    // lower.
    int _maxSeen = 5;
    engine::Ref<engine::Transform> _container;
    std::vector<std::string> _flags;
    std::string _playerFlag;
    engine::Ref<engine::Text> _counter;
    // Bars destroy themselves when their snake dies, so an entry can turn empty; UpdateBars tests
    // for that and removes it.
    std::vector<engine::Ref<SnakePlayerBar>> _list;
    std::unique_ptr<EventsSubscriber<SnakeUi>> _subscriber;
    engine::Ref<SnakeLevelMaster> _master;
    /// The display's handler on each snake's death event.
    std::vector<std::pair<engine::Ref<SnakeCharacterSnake>, int>> _deathTokens;
    // The latest kill count as text, compared with the label before writing to it.
    std::string _killText;
};

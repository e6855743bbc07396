/*
 * Drives the arena's overlay from the level master's state. Init makes a bar for each usable snake
 * and starts a routine that refreshes the kill count and the bars until the game ends; a snake's
 * death event triggers the same bar refresh in between. The countdown runs apart from this, as a
 * chain of tweens and a delay in which Count calls itself with the next lower number. Settings
 * leads to the home action, which ends the game through the master.
 */
#include "game/minigames/snake/SnakeUi.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/Tweens.h"
#include "game/core/IGameRoot.h"
#include "game/core/Provided.h"
#include "game/core/time/TimeManager.h"
#include "game/core/windows/WindowManager.h"
#include "game/minigames/snake/SnakeCharacterSnake.h"
#include "game/minigames/snake/SnakeLevelMaster.h"
#include "game/minigames/snake/SnakePlayerBar.h"
#include "game/ui/widgets/CurrencyPanel.h"
#include "game/ui/windows/WindowSettings.h"

namespace {

// A countdown step grows, shrinks and holds: 0.3 + 0.3 + 0.5 = 1.1 seconds.
constexpr float CountGrowSeconds = 0.3f;
constexpr float CountHoldSeconds = 0.5f;

}  // namespace

void SnakeUi::Awake() {
    Provided<IGameRoot>::Instance();
    _subscriber = std::make_unique<EventsSubscriber<SnakeUi>>(this);
    FadeIn();
    // A camera already set on the canvas is kept. Otherwise the one tagged UiCamera is used, and
    // the main camera stands in when the tag or its camera component is not found.
    if (engine::Canvas* canvas = _canvas.Get(); canvas && !canvas->WorldCamera()) {
        engine::GameObject* tagged = engine::GameObject::FindWithTag("UiCamera");
        engine::Camera* camera = tagged ? tagged->GetComponent<engine::Camera>() : nullptr;
        canvas->SetWorldCamera(camera ? camera : engine::Camera::Main());
    }
}

void SnakeUi::OnDestroy() { _subscriber.reset(); }

void SnakeUi::Init(SnakeLevelMaster* master) {
    // A null master still drops the old master and empties the list, but no routine is started for
    // it.
    _master.Reset(master);
    _list.clear();
    if (!master) return;
    for (const auto& entry : master->Snakes) {
        SnakeCharacterSnake* snake = entry.Get();
        if (!snake || !_barPrefab.IsSet()) continue;
        engine::GameObject* made = engine::Instantiate(_barPrefab.Path, _container.Get());
        SnakePlayerBar* bar = made ? made->GetComponent<SnakePlayerBar>() : nullptr;
        if (!bar) continue;
        // The listener is added only once the bar exists, and its token is kept because
        // OnDestroySnake needs it to unsubscribe.
        _deathTokens.emplace_back(
            snake, snake->OnDeathEvent.AddListener([this](SnakeCharacterSnake* s) { OnDestroySnake(s); }));
        const bool player = snake == master->Player();
        // With no flags configured, the other snakes carry the player's flag too.
        const std::string flag =
            player || _flags.empty()
                ? _playerFlag
                : _flags[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(_flags.size())))];
        bar->Init(snake, player ? _playerFlag : flag);
        _list.emplace_back(bar);
    }
    StartRoutine(UpdateState());
}

engine::Routine SnakeUi::UpdateState() {
    UpdateBars();
    while (true) {
        SnakeLevelMaster* master = _master.Get();
        // Without a master the routine idles a frame at a time instead of ending; without this
        // wait the loop would spin inside a single frame.
        if (!master) {
            co_await engine::NextFrame();
            continue;
        }
        if (master->IsGameEnd) co_return;
        if (const SnakeCharacterSnake* player = master->Player())
            if (engine::Text* kills = _kills.Get()) {
                _killText = std::to_string(player->Kills);
                // The label is written only when the number has changed, though this runs every
                // 0.2 seconds.
                if (kills->GetText() != _killText) kills->SetText(_killText);
            }
        co_await engine::WaitForSeconds(RefreshPeriod);
        UpdateBars();
    }
}

void SnakeUi::UpdateBars() {
    const SnakeLevelMaster* master = _master.Get();
    // The index moves on only for bars that are kept: erasing shifts the next bar into slot i, and
    // a plain increment would skip it.
    for (size_t i = 0; i < _list.size();) {
        SnakePlayerBar* bar = _list[i].Get();
        const SnakeCharacterSnake* snake = bar ? bar->Character.Get() : nullptr;
        if (!bar || !snake || snake->IsDead) {
            if (bar) bar->GetGameObject().SetActive(false);
            _list.erase(_list.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        ++i;
        if (!master) continue;
        const auto found = std::find(master->Snakes.begin(), master->Snakes.end(), snake);
        // The rank is the snake's place in the master's list, starting at 0. A snake missing from
        // the list gets the list's size, one past the last rank.
        const int rank = found == master->Snakes.end() ? static_cast<int>(master->Snakes.size())
                                                       : static_cast<int>(found - master->Snakes.begin());
        bar->GetTransform().SetSiblingIndex(rank);
        // With _maxSeen at 5, ranks 0 to 4 are shown. The player's bar is shown at any rank, so at
        // rank 7 it appears as a sixth bar.
        const bool shown = rank < _maxSeen || snake == master->Player();
        if (bar->GetGameObject().ActiveSelf() != shown) bar->GetGameObject().SetActive(shown);
        // The bar's own Update reads this as the full-width length, so a change in the longest
        // snake rescales the bars that are still listed.
        bar->MaxSlider = static_cast<float>(master->MaxTopPos);
    }
}

void SnakeUi::OnDestroySnake(SnakeCharacterSnake* snake) {
    for (auto it = _deathTokens.begin(); it != _deathTokens.end(); ++it)
        if (it->first == snake) {
            snake->OnDeathEvent.RemoveListener(it->second);
            // Erasing invalidates the iterator, so the loop has to stop here.
            _deathTokens.erase(it);
            break;
        }
    // Refreshing now spares the wait of up to RefreshPeriod for the routine's next pass.
    UpdateBars();
}

void SnakeUi::FadeIn() {
    if (engine::Image* fade = _fade.Get()) fade->GetGameObject().SetActive(true);
}

void SnakeUi::FadeOut() {
    if (engine::Image* fade = _fade.Get()) fade->GetGameObject().SetActive(false);
}

// Shows i, or GO for 0 and below, then repeats with i - 1 after the hold. Count(3) shows 3, 2, 1
// and GO, and the GO step hides the text instead of calling again.
void SnakeUi::Count(int i) {
    engine::Text* counter = _counter.Get();
    if (!counter) return;
    counter->GetGameObject().SetActive(true);
    counter->SetText(i <= 0 ? "GO" : std::to_string(i));
    engine::Transform& t = counter->GetTransform();
    t.SetLocalScale({0.7f, 0.7f, 0.7f});
    // The callbacks run after this call has returned, when the overlay may be gone. They hold a
    // Ref and look it up again at each stage, so the chain simply stops in that case.
    engine::Ref<SnakeUi> self(this);
    engine::Tweens::Scale(t, 1.4f, CountGrowSeconds).OnComplete([self, i] {
        SnakeUi* ui = self.Get();
        engine::Text* text = ui ? ui->_counter.Get() : nullptr;
        if (!text) return;
        engine::Tweens::Scale(text->GetTransform(), 1.0f, CountGrowSeconds).OnComplete([self, i] {
            if (!self) return;
            Manager<TimeManager>::Instance()->UnscaledTweenDelay(CountHoldSeconds, [self, i] {
                SnakeUi* owner = self.Get();
                if (!owner) return;
                if (i <= 0) {
                    if (engine::Text* shown = owner->_counter.Get()) shown->GetGameObject().SetActive(false);
                } else {
                    owner->Count(i - 1);
                }
            });
        });
    });
}

void SnakeUi::SpawnFly(WalletCurrencyType type, const engine::Vector3& position, int count) {
    // Without a currency panel the flying pickup is silently dropped.
    if (CurrencyPanel* panel = _currencyPanel.Get()) panel->CreateFly3D(type, position, count, 1, 0.5f);
}

void SnakeUi::OnClickSettings() {
    // The window can outlive this overlay, so its home callback goes through a Ref rather than a
    // bare pointer.
    engine::Ref<SnakeUi> self(this);
    if (WindowSettings* window = Manager<WindowManager>::Instance()->TryShow<WindowSettings>())
        window->Init(
            [self] {
                if (SnakeUi* ui = self.Get()) ui->OnClickHome();
            },
            nullptr);
}

void SnakeUi::OnClickHome() {
    if (SnakeLevelMaster* master = _master.Get()) master->GameComplete(false);
}

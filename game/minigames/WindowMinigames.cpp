/*
 * Runs the mini-game carousel and starts the chosen game. _currentPanelNumber is the state behind
 * the view: ScrollTo and the arrow buttons change it, then refresh the arrows, name, buttons,
 * environments and panel positions from it. The panel clicks check the stage gate first, and the
 * arena and the hunt then spend an attempt or open a start window. The close action lives for one
 * showing and is run by OnClickClose or dropped by OnClose.
 */
#include "game/minigames/WindowMinigames.h"

#include <algorithm>

#include "engine/tween/Tweens.h"
#include "game/core/GlobalConstrains.h"
#include "game/core/localization/LocalizationManager.h"
#include "game/core/windows/WindowManager.h"
#include "game/minigames/MinigameGates.h"
#include "game/minigames/WindowDailyMiteHuntStart.h"
#include "game/minigames/WindowSnakeLevelStart.h"
#include "game/minigames/WindowSnakeRating.h"
#include "game/profile/LevelHelper.h"
#include "game/profile/TimerCounter.h"

void WindowMinigames::Start() {
    RefreshView();
    RefreshArrows();
}

void WindowMinigames::OnShow(const WindowShowSettings& settings) {
    WindowBase::OnShow(settings);
    ScrollTo(0);
}

void WindowMinigames::OnClose() {
    // An action that was not run is dropped here, so that a later showing of the same window
    // cannot inherit it.
    _onClose = nullptr;
    WindowBase::OnClose();
}

void WindowMinigames::ScrollTo(int index) {
    // Out-of-range requests land on the nearest end: -1 gives 0 and 7 gives 2.
    _currentPanelNumber = std::clamp(index, 0, PanelCount - 1);
    RefreshArrows();
    RefreshView();
}

void WindowMinigames::OnClickSnakeMinigame() {
    MinigameGates::PlayClick();
    if (!MinigameGates::IsOpen(GlobalConstrains::MiniGameSnakeOpen)) return;
    const auto timer = MinigameGates::Timer(TimerType::LevelSnake);
    if (!timer) return;
    // With no attempts left the start window opens instead; otherwise the level loads only if the
    // subtraction succeeds.
    if (timer->CalculateCurrentCapacity() <= 0) {
        if (auto* start = Manager<WindowManager>::Instance()->TryShow<WindowSnakeLevelStart>()) start->Init();
    } else if (timer->Subtract()) {
        LevelHelper::PlaySnake(false);
    }
}

void WindowMinigames::OnClickSnakeRatingMinigame() {
    MinigameGates::PlayClick();
    if (MinigameGates::IsOpen(GlobalConstrains::MiniGameRatingSnakeOpen))
        Manager<WindowManager>::Instance()->TryShow<WindowSnakeRating>();
}

void WindowMinigames::OnClickDailyMinigame() {
    MinigameGates::PlayClick();
    if (!MinigameGates::IsOpen(GlobalConstrains::MiniGameMiteHuntOpen)) return;
    const auto timer = MinigameGates::Timer(TimerType::LevelDailyMiteHunt);
    // Without a timer the hunt starts and no attempt is spent, whereas the arena's handler returns
    // in that case.
    if (!timer) {
        LevelHelper::PlayDaily();
    } else if (timer->CalculateCurrentCapacity() <= 0) {
        if (auto* start = Manager<WindowManager>::Instance()->TryShow<WindowDailyMiteHuntStart>()) start->Init();
    } else if (timer->Subtract()) {
        LevelHelper::PlayDaily();
    }
}

void WindowMinigames::LeftButtonClick() {
    MinigameGates::PlayClick();
    if (_currentPanelNumber > 0) --_currentPanelNumber;
    RefreshArrows();
    RefreshView();
}

void WindowMinigames::RightButtonClick() {
    MinigameGates::PlayClick();
    // The literal 1 is tied to PanelCount being 3: panel 1 moves to 2, and 2 stays. It has to
    // change along with the number of panels.
    if (_currentPanelNumber <= 1) ++_currentPanelNumber;
    RefreshArrows();
    RefreshView();
}

void WindowMinigames::OnClickClose() {
    // Must run before Close, because OnClose clears _onClose.
    MinigameGates::RunOnce(_onClose);
    Close();
}

void WindowMinigames::RefreshArrows() {
    if (engine::Button* left = _leftButton.Get()) left->SetInteractable(_currentPanelNumber != 0);
    if (engine::Button* right = _rightButton.Get()) right->SetInteractable(_currentPanelNumber != PanelCount - 1);
}

void WindowMinigames::RefreshView() {
    RefreshPanelsPositions();
    const auto current = static_cast<size_t>(_currentPanelNumber);
    if (engine::Text* name = _selectMinigameName.Get(); name && current < _namesMinigames.size())
        if (LocalizationManager* localization = Manager<LocalizationManager>::Instance())
            name->SetText(localization->GetLocale(*name, _namesMinigames[current], true));
    // Side panels can be in view, but only the current one's button takes clicks.
    for (size_t i = 0; i < _buttonsMinigames.size(); ++i)
        if (engine::Button* button = _buttonsMinigames[i].Get()) button->SetInteractable(i == current);
    for (size_t i = 0; i < _environments.size(); ++i)
        if (engine::GameObject* environment = _environments[i].Get()) environment->SetActive(i == current);
}

void WindowMinigames::RefreshPanelsPositions() {
    const auto slot = [&](int index) { return _xPoints[static_cast<size_t>(index)]; };
    // A panel's slot is its distance from the current one plus 2, so slot 2 is the centre. Panel 0
    // with panel 2 current uses slot 0, and panel 2 with panel 0 current uses slot 4, hence the
    // five points needed.
    if (_xPoints.size() < 5) return;
    const int count = std::min(static_cast<int>(_panels.size()), PanelCount);
    for (int i = 0; i < count; ++i) {
        engine::Transform* panel = _panels[static_cast<size_t>(i)].Get();
        if (!panel) continue;
        // Each panel keeps its own depth; the move changes only x and y.
        const float z = panel->LocalPosition().z;
        const bool current = i == _currentPanelNumber;
        const engine::Vector3 to{current ? slot(2) : slot(i - _currentPanelNumber + 2), current ? 0.0f : SideDrop, z};
        SmoothlyChangePosition(*panel, to, MoveTime);
    }
}

void WindowMinigames::SmoothlyChangePosition(engine::Transform& transform, const engine::Vector3& position,
                                             float duration) {
    // Quick arrow clicks can ask for a new move within the 0.5 seconds of the last one, so the new
    // tween replaces the running one.
    engine::Tweens::LocalMove(transform, position, duration).ReplaceRunning();
}

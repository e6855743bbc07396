#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/windows/WindowBase.h"

/// The carousel that starts the mini-games: the snake arena (panel 0), the snake league (panel 1)
/// and the daily mite hunt (panel 2), each behind its stage gate and, for the arena and the hunt,
/// its attempts. Every show starts at panel 0.
class WindowMinigames : public WindowBase {
public:
    static constexpr int PanelCount = 3;
    static constexpr float MoveTime = 0.5f;
    /// How far below the centre line the side panels stand.
    static constexpr float SideDrop = -50.0f;

    /// Stores the close action; the openers set it through SetOnClose right after showing.
    void Init(std::function<void()> action) { _onClose = std::move(action); }
    void SetOnClose(std::function<void()> action) { _onClose = std::move(action); }
    bool HasCloseAction() const { return static_cast<bool>(_onClose); }

    /// Makes the panel current, clamped to the three panels.
    void ScrollTo(int index);
    int CurrentPanelNumber() const { return _currentPanelNumber; }

    void OnClickSnakeMinigame();
    void OnClickSnakeRatingMinigame();
    void OnClickDailyMinigame();
    void LeftButtonClick();
    void RightButtonClick();
    /// Runs the close action once, then closes.
    void OnClickClose();
    void SmoothlyChangePosition(engine::Transform& transform, const engine::Vector3& position, float duration);

    void OnShow(const WindowShowSettings& settings) override;
    void OnClose() override;

    template <class V>
    void Fields(V& v) {
        v("_namesMinigames", _namesMinigames);
        v("_buttonsMinigames", _buttonsMinigames);
        v("_environments", _environments);
        v("_selectMinigameName", _selectMinigameName);
        v("_panels", _panels);
        v("_xPoints", _xPoints);
        v("_leftButton", _leftButton);
        v("_rightButton", _rightButton);
        v("_currentPanelNumber", _currentPanelNumber);
    }

protected:
    void Start() override;

private:
    void RefreshView();
    void RefreshPanelsPositions();
    void RefreshArrows();

    std::vector<std::string> _namesMinigames;
    std::vector<engine::Ref<engine::Button>> _buttonsMinigames;
    std::vector<engine::Ref<engine::GameObject>> _environments;
    engine::Ref<engine::Text> _selectMinigameName;
    std::vector<engine::Ref<engine::Transform>> _panels;
    std::vector<float> _xPoints;
    engine::Ref<engine::Button> _leftButton;
    engine::Ref<engine::Button> _rightButton;
    int _currentPanelNumber = 0;
    std::function<void()> _onClose;
};

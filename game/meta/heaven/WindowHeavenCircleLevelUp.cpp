/*
 * Fills the window from the current profile: the circle count, at least 1 even with no profile,
 * picks the button picture and goes into the title.
 */
#include "game/meta/heaven/WindowHeavenCircleLevelUp.h"

#include <algorithm>
#include <string>

#include "game/profile/Player.h"
#include "game/profile/ProfilerController.h"
#include "game/ui/windows/LocalizedText.h"

void WindowHeavenCircleLevelUp::Init() {
    const Core::Profile::Player* player = ProfilerController::Current();
    const int circles = std::max(1, player ? player->Heaven.Circles : 1);
    // Past the last picture the choice stays on it: with three pictures, circle 2 takes index 1
    // and circle 5 takes index 2.
    if (engine::Image* button = _button.Get(); button && !_buttons.empty())
        button->SetSprite(
            _buttons[static_cast<size_t>(std::min<int>(circles - 1, static_cast<int>(_buttons.size()) - 1))]);
    if (engine::GameObject* close = _closeButton.Get()) close->SetActive(true);
    if (engine::GameObject* next = _continueButton.Get()) next->SetActive(true);
    ScheduleLatePlay();
    SetLocalizedFormat(_title.Get(), "window_heaven_circle_level_up_title_2", std::to_string(circles));
}

/*
 * Announces one prize. Init stores the callback, writes the prize number and starts the entrance,
 * so it has to be called for the pop-up to have its texts; the click then closes the window and
 * runs the callback.
 */
#include "game/meta/newyear/WindowNewYearEventReward.h"

#include <string>

#include "game/meta/newyear/NewYearWindowLook.h"
#include "game/profile/Player.h"
#include "game/profile/ProfilerController.h"
#include "game/ui/windows/LocalizedText.h"

void WindowNewYearEventReward::OnCreated() {
    WindowBase::OnCreated();
    if (engine::Transform* root = _root.Get()) _originalSize = root->LocalScale();
}

void WindowNewYearEventReward::Init(std::function<void()> action) {
    _action = std::move(action);
    const Core::Profile::Player* player = ProfilerController::Current();
    // PrizeGot counts from 0, so a value of 2 reads as prize 3; without a profile the number is 0.
    const int number = player ? player->NewYearEvent.PrizeGot + 1 : 0;
    SetLocalizedFormat(_rewTitle.Get(), NumberKey, "<color=#FFFF00>" + std::to_string(number) + "</color>");
    PlayNewYearPopIn(_popIn, _root.Get(), _originalSize);
    SetNewYearTitle(_title.Get(), TitleKey, _newYearColors);
}

void WindowNewYearEventReward::OnClick() {
    Close();
    // Runs after Close, so whatever the action opens comes once this pop-up has been told to
    // close.
    if (auto action = std::exchange(_action, nullptr)) action();
}

std::string WindowNewYearEventReward::AddColor(std::string_view text, const engine::Color& colour) {
    return AddNewYearColor(text, colour);
}

/*
 * Runs the calendar window from the current profile's New Year record. Init takes a prize that is
 * ready, or closes the window when none is left. Refresh passes each item its index, then tells
 * the record that the last prize has been shown and writes the time left. The close button unlocks
 * the record and runs the callback that Init stored.
 */
#include "game/meta/newyear/WindowNewYearEvent.h"

#include <utility>

#include "engine/core/World.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/time/TimeHelper.h"
#include "game/meta/newyear/HomeNewYearEvent.h"
#include "game/meta/newyear/NewYearEventHook.h"
#include "game/meta/newyear/NewYearWindowLook.h"
#include "game/profile/Player.h"
#include "game/profile/ProfileClock.h"
#include "game/profile/ProfilerController.h"
#include "game/ui/windows/LocalizedText.h"

namespace {}  // namespace

void WindowNewYearEvent::OnCreated() {
    WindowBase::OnCreated();
    // Saved before an entrance shrinks the root, so that each later one ends at the authored size.
    if (engine::Transform* root = _root.Get()) _originalSize = root->LocalScale();
}

void WindowNewYearEvent::Init(std::function<void()> action) {
    _close = std::move(action);
    Core::Profile::NewYearEvent* event = CurrentNewYearEvent();
    if (!event) return;
    // Tested both before and after the take: here for a calendar with nothing left to give, below
    // because the prize just taken may have been the last.
    if (event->AllPrizeReceived()) {
        if (HomeNewYearEvent* button = engine::FindObjectOfType<HomeNewYearEvent>()) button->End();
        Close();
        return;
    }
    if (!event->PrizeReadyToTake) return;
    event->TakePrize(false, nullptr);
    if (event->AllPrizeReceived()) Close();
    else Refresh();
}

void WindowNewYearEvent::OnShow(const WindowShowSettings& settings) {
    WindowBase::OnShow(settings);
    Refresh();
    Manager<AudioManager>::Instance()->PlayOneShot("NY_santa-bells");
    PlayNewYearPopIn(_popIn, _root.Get(), _originalSize);
    SetNewYearTitle(_titleNY.Get(), TitleKey, _newYearColors);
}

void WindowNewYearEvent::Refresh() {
    for (size_t i = 0; i < _items.size(); ++i)
        if (WindowNewYearEventItem* item = _items[i].Get()) item->Init(static_cast<int>(i));
    Core::Profile::NewYearEvent* event = CurrentNewYearEvent();
    if (!event) return;
    // Has to follow the loop above: the items read ShowedLastPrize to tell a new prize, whose
    // change is played, from one that was already displayed.
    event->ShowLastPrize();
    const long long left = event->Timer - Core::Profile::NowUnixSeconds();
    SetLocalizedFormat(_title.Get(), EndInKey,
                       "<color=#FFFF00>" + TimeHelper::FormatTimeLeft(left, true, true, true, false) + "</color>");
}

void WindowNewYearEvent::OnClickClose() {
    Manager<AudioManager>::Instance()->PlayOneShot("ButtonClick");
    if (Core::Profile::NewYearEvent* event = CurrentNewYearEvent()) event->UnLocked();
    Close();
    // The member is emptied before the call, so a second click finds nothing to run, and a
    // callback that calls Init again keeps the new action it stores. The closes inside Init do not
    // run it.
    if (auto close = std::exchange(_close, nullptr)) close();
}

std::string WindowNewYearEvent::AddColor(std::string_view text, const engine::Color& colour) {
    return AddNewYearColor(text, colour);
}

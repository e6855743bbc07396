/*
 * Stores the close action, then shows either the locked or the open heaven panel according to the
 * player's stage progress, and schedules the late play.
 */
#include "game/meta/heaven/WindowHeavenLevelUp.h"

#include "game/core/utils/DelayedCallHandler.h"
#include "game/profile/Player.h"
#include "game/profile/ProfilerController.h"
#include "game/ui/windows/LocalizedText.h"

void WindowHeavenLevelUp::Init(std::function<void()> onClose) {
    KeepOnClose(std::move(onClose));
    SetLocalizedFormat(_lockTitle.Get(), "window_heaven_level_up_lock", "2");
    const Core::Profile::Player* player = ProfilerController::Current();
    // A missing profile counts as locked, as does a last completed stage of 0; from stage 1 on
    // heaven is open.
    const bool locked = !player || player->Progress.LastCompletedStageNumber() <= 0;
    if (engine::GameObject* lock = _havenLockContainer.Get()) lock->SetActive(locked);
    if (engine::GameObject* heaven = _havenContainer.Get()) heaven->SetActive(!locked);
    ScheduleLatePlay();
}

void WindowHeavenLevelUp::DelayToClose() {
    DelayedCallHandler::Call(this, 3.0f, [this] { Close(); });
}

/*
 * Connects the profile's window requests to the WindowManager. InstallProfileWindows registers one
 * handler, which asks ShowWindow to open the window that belongs to the request. When none opens,
 * the handler logs the request and runs the close action itself, so whatever waits on that action
 * still goes on. Windows whose Init accepts the action receive it; for the others it runs as soon
 * as they are shown.
 */
#include "game/app/ProfileWindowsWiring.h"

#include "game/core/windows/WindowManager.h"
#include "game/meta/heaven/WindowHeavenCircleLevelUp.h"
#include "game/meta/heaven/WindowHeavenLevelUp.h"
#include "game/meta/hell/WindowHellCircleLevelUp.h"
#include "game/meta/hell/WindowHellLevelUp.h"
#include "game/meta/newyear/WindowNewYearEventReward.h"
#include "game/profile/ProfileWindows.h"
#include "game/profile/data/ProviderManager.h"
#include "game/profile/data/RewardChestData.h"
#include "game/ui/windows/WindowChestOpen.h"
#include "game/ui/windows/WindowChestRewardNotification.h"
#include "game/ui/windows/WindowReward.h"

namespace {
/// True when a window took the request (and with it the close action).
bool ShowWindow(ProfileWindow window, const std::vector<PurchaseContainer>& rewards, std::function<void()>& onClose) {
    // onClose comes in by reference and is moved from only after TryShow has returned a window. On
    // every false return it is therefore still intact, and the handler can run it.
    WindowManager& windows = *Manager<WindowManager>::Instance();
    switch (window) {
        case ProfileWindow::Reward:
            // An empty grant would close the window without its action: nothing to wait for.
            if (rewards.empty()) return false;
            if (WindowReward* reward = windows.TryShow<WindowReward>()) {
                reward->Init(rewards, std::move(onClose));
                return true;
            }
            return false;
        case ProfileWindow::ChestOpen:
            if (WindowChestOpen* chest = windows.TryShow<WindowChestOpen>()) {
                // The chest id is read from the provider data at the moment of showing, because
                // the request itself carries no chest.
                chest->Init(Manager<ProviderManager>::Instance()->Data().RewardChest().ChestId(), std::move(onClose));
                return true;
            }
            return false;
        case ProfileWindow::ChestRewardNotification:
            if (WindowChestRewardNotification* toast = windows.TryShow<WindowChestRewardNotification>()) {
                toast->Init();
                // This Init takes no action, so the caller continues while the toast is still up.
                // Returning true afterwards keeps the handler from running the action a second
                // time.
                if (onClose) onClose();
                return true;
            }
            return false;
        case ProfileWindow::HeavenLevelUp:
            if (WindowHeavenLevelUp* levelUp = windows.TryShow<WindowHeavenLevelUp>()) {
                levelUp->Init(std::move(onClose));
                return true;
            }
            return false;
        case ProfileWindow::HeavenCircleLevelUp:
            if (WindowHeavenCircleLevelUp* circle = windows.TryShow<WindowHeavenCircleLevelUp>()) {
                circle->Init();
                if (onClose) onClose();
                return true;
            }
            return false;
        case ProfileWindow::HellLevelUp:
            if (WindowHellLevelUp* levelUp = windows.TryShow<WindowHellLevelUp>()) {
                levelUp->Init(std::move(onClose));
                return true;
            }
            return false;
        case ProfileWindow::NewYearEventReward:
            if (WindowNewYearEventReward* prize = windows.TryShow<WindowNewYearEventReward>()) {
                prize->Init(std::move(onClose));
                return true;
            }
            return false;
        case ProfileWindow::HellCircleLevelUp:
            // The circle window fills itself when shown.
            if (windows.TryShow<WindowHellCircleLevelUp>()) {
                if (onClose) onClose();
                return true;
            }
            return false;
    }
    // Reached only by a value outside the listed cases; it is then treated like a window that did
    // not open.
    return false;
}
}  // namespace

// GameMasterManager::Initialize calls this after touching ProviderManager. The handler captures
// nothing and looks the managers up anew at each request.
void InstallProfileWindows() {
    ProfileWindows::SetHandler(
        [](ProfileWindow window, const std::vector<PurchaseContainer>& rewards, std::function<void()> onClose) {
            if (ShowWindow(window, rewards, onClose)) return;
            ProfileWindows::LogRequest(window, rewards);
            // Covers both a refused window and an empty Reward grant: with no rewards, ShowWindow
            // returns false and the action runs here at once.
            if (onClose) onClose();
        });
}

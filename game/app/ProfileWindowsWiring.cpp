#include "game/app/ProfileWindowsWiring.h"

#include "game/core/windows/WindowManager.h"
#include "game/profile/ProfileWindows.h"
#include "game/ui/windows/WindowReward.h"

void InstallProfileWindows() {
    ProfileWindows::SetHandler(
        [](ProfileWindow window, const std::vector<PurchaseContainer>& rewards, std::function<void()> onClose) {
            // An empty grant would close the window without its action: nothing to wait for.
            if (window == ProfileWindow::Reward && !rewards.empty())
                if (WindowReward* reward = Manager<WindowManager>::Instance()->TryShow<WindowReward>()) {
                    reward->Init(rewards, std::move(onClose));
                    return;
                }
            ProfileWindows::LogRequest(window, rewards);
            if (onClose) onClose();
        });
}

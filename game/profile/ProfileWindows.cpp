/*
 * Routes the profile's requests for windows to one installed handler, or to the log when there is
 * none. Callers chain their next step through `onClose`, so both routes have to let that chain go
 * on.
 */
#include "game/profile/ProfileWindows.h"

#include <string>

#include "engine/core/Log.h"

namespace {
ProfileWindows::Handler& Installed() {
    // Being local to the function, the handler is built on first use, so it is ready however early
    // SetHandler or Show is called.
    static ProfileWindows::Handler handler;
    return handler;
}
}  // namespace

void ProfileWindows::Show(ProfileWindow window, const std::vector<PurchaseContainer>& rewards,
                          std::function<void()> onClose) {
    if (const Handler& handler = Installed()) {
        handler(window, rewards, std::move(onClose));
        return;
    }
    LogRequest(window, rewards);
    // Run at once, otherwise a New Year prize without a handler would stop before its reward
    // window and its `after`.
    if (onClose) onClose();
}

void ProfileWindows::LogRequest(ProfileWindow window, const std::vector<PurchaseContainer>& rewards) {
    engine::Log::Info("Show window " + std::string(Name(window)) + " (" + std::to_string(rewards.size()) + " rewards)");
}

void ProfileWindows::SetHandler(Handler handler) { Installed() = std::move(handler); }

std::string_view ProfileWindows::Name(ProfileWindow window) {
    switch (window) {
        case ProfileWindow::HeavenLevelUp: return "WindowHeavenLevelUp";
        case ProfileWindow::HeavenCircleLevelUp: return "WindowHeavenCircleLevelUp";
        case ProfileWindow::HellLevelUp: return "WindowHellLevelUp";
        case ProfileWindow::HellCircleLevelUp: return "WindowHellCircleLevelUp";
        case ProfileWindow::Reward: return "WindowReward";
        case ProfileWindow::ChestOpen: return "WindowChestOpen";
        case ProfileWindow::ChestRewardNotification: return "WindowChestRewardNotification";
        case ProfileWindow::NewYearEventReward: return "WindowNewYearEventReward";
    }
    return "";
}

#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "game/profile/PurchaseContainer.h"

/// The windows the profile shows at once after a change (a heaven or hell level gained, a
/// circle opened inside its scene, a reward granted, a New Year prize taken, the reward chest's chest to open, the
/// reward chest's progress after a video). The window framework takes them over by installing
/// a handler; without one each request is logged.
enum class ProfileWindow {
    HeavenLevelUp,
    HeavenCircleLevelUp,
    HellLevelUp,
    HellCircleLevelUp,
    Reward,
    ChestOpen,
    ChestRewardNotification,
    NewYearEventReward
};

class ProfileWindows {
public:
    using Handler = std::function<void(ProfileWindow window, const std::vector<PurchaseContainer>& rewards,
                                       std::function<void()> onClose)>;

    /// `rewards` are the granted entries for the reward window and the opened chest; empty for
    /// the others. `onClose` runs once the window is done (at once when there is no window to
    /// show); for the chest, once it is opened.
    static void Show(ProfileWindow window, const std::vector<PurchaseContainer>& rewards = {},
                     std::function<void()> onClose = nullptr);
    /// Null restores the logging default.
    static void SetHandler(Handler handler);
    /// The line a request leaves in the log when no window takes it.
    static void LogRequest(ProfileWindow window, const std::vector<PurchaseContainer>& rewards);
    static std::string_view Name(ProfileWindow window);
};

#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "game/profile/PurchaseContainer.h"

/// The windows the profile shows at once after a change (a heaven or hell level gained, a
/// circle opened inside its scene, a reward granted). The window framework takes them over
/// by installing a handler; without one each request is logged.
enum class ProfileWindow { HeavenLevelUp, HeavenCircleLevelUp, HellLevelUp, HellCircleLevelUp, Reward };

class ProfileWindows {
public:
    using Handler = std::function<void(ProfileWindow window, const std::vector<PurchaseContainer>& rewards)>;

    /// `rewards` are the granted entries for the reward window; empty for the others.
    static void Show(ProfileWindow window, const std::vector<PurchaseContainer>& rewards = {});
    /// Null restores the logging default.
    static void SetHandler(Handler handler);
    static std::string_view Name(ProfileWindow window);
};

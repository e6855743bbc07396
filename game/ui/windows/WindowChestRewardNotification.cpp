/*
 * Plays a toast of the ladder's progress: the bar fills after a delay while the panel slides to
 * its depth, holds, slides back and closes the window. The bar and the panel run as separate
 * sequences, each bound to its own target so that a new Init can restart it. Clicking opens the
 * full ladder.
 */
#include "game/ui/windows/WindowChestRewardNotification.h"

#include <algorithm>

#include "engine/tween/Tweens.h"
#include "game/core/windows/WindowManager.h"
#include "game/profile/ProfilerController.h"
#include "game/profile/RewardChest.h"
#include "game/profile/data/RewardChestData.h"
#include "game/ui/windows/WindowChestReward.h"

void WindowChestRewardNotification::Init() {
    const Core::Profile::Player* player = ProfilerController::Current();
    if (!player) return;
    const Core::Profile::RewardChest& chest = player->RewardChest;
    const auto& rewards = chest.Static().Rewards();
    if (engine::Image* bar = _fillBar.Get()) {
        engine::Tweens::Kill(bar);
        bar->SetFillAmount(0.0f);
        if (!_steps.empty()) {
            // Picks the fill for the videos watched, held within the list: with 6 steps, 9 watched
            // uses index 5. A negative count is raised to 0 before the cast, which would otherwise
            // turn it into a huge index.
            const size_t at = std::min(static_cast<size_t>(std::max(chest.CountAdsWatched, 0)), _steps.size() - 1);
            engine::Tweens::NewSequence()
                .AppendInterval(FillDelay)
                .Append(engine::Tweens::Fill(*bar, _steps[at], FillTime))
                .SetTarget(bar);
        }
    }
    // A cell past the last reward shows 0.
    for (size_t i = 0; i < _items.size(); ++i)
        if (WindowChestRewardNotificationItem* cell = _items[i].Get())
            cell->Init(i < rewards.size() ? rewards[i].Count : 0, static_cast<int>(i) < chest.CountRewardReceived);
    engine::RectTransform* root = _root.Get();
    if (!root) return;
    // A slide left from an earlier Init would move the panel against this one and close the toast
    // too soon.
    engine::Tweens::Kill(root);
    root->SetAnchoredPosition({0.0f, 0.0f});
    engine::Tweens::NewSequence()
        .Append(engine::Tweens::AnchorPosY(*root, SlideDepth, SlideTime))
        .AppendInterval(HoldTime)
        .Append(engine::Tweens::AnchorPosY(*root, 0.0f, SlideTime))
        .OnComplete([self = engine::Ref<WindowChestRewardNotification>(this)] {
            if (WindowChestRewardNotification* toast = self.Get()) toast->Close();
        })
        .SetTarget(root);
}

void WindowChestRewardNotification::OnClick() {
    // The ladder is drawn only if the manager did show it.
    if (WindowChestReward* ladder = Manager<WindowManager>::Instance()->TryShow<WindowChestReward>()) ladder->Init();
}

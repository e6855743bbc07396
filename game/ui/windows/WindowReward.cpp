/*
 * Shows queued rewards one by one. Init adds to the queue, takes its head and builds that reward's
 * cell; OnClickClose calls Init again on the queue itself until it is empty, then runs the close
 * action and closes.
 */
#include "game/ui/windows/WindowReward.h"

#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/utils/Utils.h"
#include "game/profile/data/ProviderManager.h"
#include "game/ui/windows/PopScale.h"
#include "game/ui/windows/RewardPreviewItem.h"

void WindowReward::Init(const std::vector<PurchaseContainer>& items, std::function<void()> onClose) {
    _onClose = std::move(onClose);
    engine::RectTransform* container = _container.Get();
    if (container) Utils::ClearChildObjects(*container);
    // The queue itself comes back here for the next reward: it is not queued twice.
    if (&items != &_items) _items.insert(_items.end(), items.begin(), items.end());
    if (_items.empty()) {
        Close();
        return;
    }
    const CommonData& common = Manager<ProviderManager>::Instance()->Data().CommonData();
    // This is a copy, because the erase below would leave a reference to the head pointing at the
    // next reward or at nothing.
    const PurchaseContainer head = _items.front();
    _items.erase(_items.begin());
    const CommonData::PurchaseRewardPreview* preview = common.GetPurchasePreview(head.Type);
    if (!preview) {
        // A reward without a preview is passed over as if clicked away: the next one shows, or the
        // window finishes.
        OnClickClose();
        return;
    }
    engine::GameObject* cell = engine::Instantiate(common.PreviewItemTemplate(), container);
    if (RewardPreviewItem* view = cell ? cell->GetComponent<RewardPreviewItem>() : nullptr) {
        view->Init(*preview, head);
        PopScale(cell->GetTransform(), 0.8f, 1.2f);
    }
    if (AudioManager* audio = Manager<AudioManager>::Instance()) audio->PlayOneShotRandom(_audio);
}

void WindowReward::OnClickClose() {
    if (!_items.empty()) {
        Init(_items, _onClose);
        return;
    }
    // Emptying the member before the call keeps the action from running twice.
    if (std::function<void()> onClose = std::exchange(_onClose, nullptr)) onClose();
    Close();
}

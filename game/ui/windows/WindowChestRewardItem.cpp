/*
 * Turns the flags of a step into which parts are shown and keeps the two click handlers for later.
 */
#include "game/ui/windows/WindowChestRewardItem.h"

#include "game/ui/windows/ShowObject.h"

void WindowChestRewardItem::Init(int count, bool canGet, bool got, bool needAds, std::function<void()> onClickGet,
                                 std::function<void()> onClickGetAds) {
    if (engine::Text* title = _title.Get()) title->SetText(std::to_string(count));
    // A claimable step shows exactly one of the two buttons, chosen by needAds; any other step
    // shows neither.
    ShowObject(_getButton.Get(), canGet && !needAds);
    ShowObject(_getAdsButton.Get(), canGet && needAds);
    ShowObject(_canGet.Get(), canGet);
    ShowObject(_got.Get(), got);
    ShowObject(_noGot.Get(), !canGet && !got);
    _onClickGet = std::move(onClickGet);
    _onClickGetAds = std::move(onClickGetAds);
}

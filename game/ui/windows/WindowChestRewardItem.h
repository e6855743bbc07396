/*
 * Shows one ladder step and passes its clicks on. The cell decides nothing about claiming: its
 * owner gives it flags and handlers through Init, and the click methods call whichever handler was
 * set last.
 */
#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

/// One step of the reward chest ladder (or its chest): claimed, claimable with a button or a
/// video, or still ahead.
class WindowChestRewardItem : public engine::Behaviour {
public:
    // `needAds` matters only with `canGet`. Each call replaces both handlers.
    void Init(int count, bool canGet, bool got, bool needAds, std::function<void()> onClickGet,
              std::function<void()> onClickGetAds);
    // Does nothing until Init has supplied a handler.
    void OnClickGet() {
        if (_onClickGet) _onClickGet();
    }
    void OnClickGetAds() {
        if (_onClickGetAds) _onClickGetAds();
    }

    // Visits the part references alone; the handlers are left out, so they have to come from Init.
    template <class V>
    void Fields(V& v) {
        v("_title", _title);
        v("_getButton", _getButton);
        v("_getAdsButton", _getAdsButton);
        v("_got", _got);
        v("_canGet", _canGet);
        v("_noGot", _noGot);
    }

private:
    engine::Ref<engine::Text> _title;
    engine::Ref<engine::GameObject> _getButton;
    engine::Ref<engine::GameObject> _getAdsButton;
    engine::Ref<engine::GameObject> _got;
    engine::Ref<engine::GameObject> _canGet;
    engine::Ref<engine::GameObject> _noGot;
    std::function<void()> _onClickGet;
    std::function<void()> _onClickGetAds;
};

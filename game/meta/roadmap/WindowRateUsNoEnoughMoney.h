#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/core/windows/WindowBase.h"
#include "game/ui/windows/VideoCompletedListener.h"

/// The road map's not-enough-gold window: the missing gold (at least the price table's
/// minimum) for a rewarded video, or a replay of the current stage instead.
class WindowRateUsNoEnoughMoney : public WindowBase {
public:
    /// max(need − balance, minimum).
    static std::int64_t GoldToGrant(std::int64_t need, std::int64_t balance, std::int64_t minimum);

    void Initialize(std::int64_t goldNeed, std::function<void()> onClickReplay, std::function<void()> onGetGold);
    /// The video button: a rewarded video whose reward grants the gold.
    void OnClickAd();
    void OnVideoCompleted(AdSource source, AdType type, bool shown);
    void OnClickReplay();
    void OnClose() override;
    void OnDestroy() override;

    std::int64_t GoldRequire() const { return _goldRequire; }
    bool IsListening() const { return _videoCompleted.IsListening(); }

    template <class V>
    void Fields(V& v) {
        v("_goldTitle", _goldTitle);
    }

private:
    void Grant();

    engine::Ref<engine::Text> _goldTitle;
    std::function<void()> _replayAction;
    std::function<void()> _getGoldAction;
    std::int64_t _goldRequire = 0;
    VideoCompletedListener _videoCompleted;
};

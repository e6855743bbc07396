#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/core/events/EventsSubscriber.h"
#include "game/core/windows/WindowBase.h"

namespace Core::Profile {
class Timer;
}
class FillBarSections;
struct SecondsTickEvent;

/// The end of a daily mite hunt: the gold it paid, the frame of a new record, the attempts
/// left with the time to the next one, and the ways to hunt again or to leave.
class WindowDailyMiteHuntCompleted : public WindowBase {
public:
    /// `record`: the hunt set a new record; `goldGet`: the gold it paid (already in the wallet).
    void Init(bool record, int goldGet);
    void OnClickPlay();
    void OnClickAds();
    void OnClickClose();

    int GoldGet() const { return _goldGet; }

    template <class V>
    void Fields(V& v) {
        v("_recordBorder", _recordBorder);
        v("_playButton", _playButton);
        v("_playByAdsButton", _playByAdsButton);
        v("_titleDisc", _titleDisc);
        v("_bar", _bar);
    }

protected:
    void OnDestroy() override;

private:
    void OnSecondsTick(const SecondsTickEvent&) { OnTick(); }
    void OnTick();
    void SetButtons();

    engine::Ref<engine::GameObject> _recordBorder;
    engine::Ref<engine::GameObject> _playButton;
    engine::Ref<engine::GameObject> _playByAdsButton;
    engine::Ref<engine::Text> _titleDisc;
    engine::Ref<FillBarSections> _bar;
    int _goldGet = 0;
    std::shared_ptr<Core::Profile::Timer> _timer;
    std::unique_ptr<EventsSubscriber<WindowDailyMiteHuntCompleted>> _subscriber;
};

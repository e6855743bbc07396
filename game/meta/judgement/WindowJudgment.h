#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/math/Vector3.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/windows/WindowBase.h"
#include "game/meta/judgement/WindowJudgmentNotification.h"
#include "game/meta/judgement/WindowJudgmentWantedPoster.h"
#include "game/profile/WalletCurrencyType.h"
#include "game/ui/widgets/ClickTweenerPlayUi.h"
#include "game/ui/widgets/CurrencyPanel.h"
#include "game/ui/widgets/PulsingEffectObject.h"

class JudgementLevelMaster;
struct WindowOpenEvent;
namespace Core::Profile {
class Stage;
}

/// The judgement scene's window: the worms left, the two verdict buttons, the wanted panels, a
/// toast, the heaven and hell level bars. It passes the verdicts to the master and leads the
/// player out; level-up windows opened by the verdicts are closed at once and shown when the
/// judgement is left.
class WindowJudgment : public WindowBase {
public:
    /// The width of a full level bar.
    static constexpr float BarWidth = 214;

    ~WindowJudgment() override;

    /// No verdict routine runs.
    bool IsClickReady() const;
    void OnClickHeaven();
    void OnClickHell();
    /// Presets the pending level-ups (the tutorial's assistants set both).
    void SetLevelUps(bool heaven, bool hell) {
        _isHeavenLevelUp = heaven;
        _isHellLevelUp = hell;
    }
    bool HeavenLevelUps() const { return _isHeavenLevelUp; }
    bool HellLevelUps() const { return _isHellLevelUp; }

    WindowJudgmentWantedPoster* Poster() const { return _wantedPoster.Get(); }
    PulsingEffectObject* HeavenPulsing() const { return _heavenPulsing.Get(); }
    PulsingEffectObject* HellPulsing() const { return _hellPulsing.Get(); }
    WindowJudgmentNotification* Notification() const { return _notification.Get(); }
    engine::RectTransform* HeavenLevelBar() const { return _heavenLevelBar.Get(); }
    engine::RectTransform* HellLevelBar() const { return _hellLevelBar.Get(); }
    engine::Text* WormsCount() const { return _wormsCount.Get(); }

    void Init(JudgementLevelMaster* master, std::shared_ptr<Core::Profile::Stage> stage, std::function<void()> heaven,
              std::function<void()> hell, std::function<void(bool)> close, std::function<void()> home);
    void InitiateClose(bool force);
    void FreezeInput() { SetInput(true); }
    void UnFreezeInput() { SetInput(false); }
    void ShowNot(const std::string& key);
    void SpawnFly(WalletCurrencyType type, const engine::Vector3& position, int count);

    void OnClickPlay();
    void OnClickHome();
    void OnClickClose();
    void RefreshLanguage() override;

    template <class V>
    void Fields(V& v) {
        v("_wantedPoster", _wantedPoster);
        v("_currencyPanel", _currencyPanel);
        v("_heavenLevelTitle", _heavenLevelTitle);
        v("_heavenLevelBar", _heavenLevelBar);
        v("_heavenButton", _heavenButton);
        v("_heavenPulsing", _heavenPulsing);
        v("_hellLevelTitle", _hellLevelTitle);
        v("_hellLevelBar", _hellLevelBar);
        v("_hellButton", _hellButton);
        v("_hellPulsing", _hellPulsing);
        v("_wormsCount", _wormsCount);
        v("_notification", _notification);
    }

    void Start() override;
    void Update() override;

private:
    void ContinuePlay();
    void CloseLevelUp(bool force);
    void HomeLevelUp();
    /// Shows the pending level-ups and runs `leave` once the shown window closes (at once when
    /// none is pending), then closes this window.
    void LeaveThroughLevelUps(std::function<void()> leave);
    void OnWindowOpen(const WindowOpenEvent& e);
    /// Runs `next` at once with no worm left, else after the player confirms.
    void Confirm(std::function<void()> next);
    void WriteWormsCount();
    void SetInput(bool frozen);
    void UpdateBar(engine::RectTransform* bar, engine::Text* title, bool isLast, float percent, int level,
                   engine::TweenHandle& running);

    engine::Ref<WindowJudgmentWantedPoster> _wantedPoster;
    engine::Ref<CurrencyPanel> _currencyPanel;
    engine::Ref<engine::Text> _heavenLevelTitle;
    engine::Ref<engine::RectTransform> _heavenLevelBar;
    engine::Ref<ClickTweenerPlayUi> _heavenButton;
    engine::Ref<PulsingEffectObject> _heavenPulsing;
    engine::Ref<engine::Text> _hellLevelTitle;
    engine::Ref<engine::RectTransform> _hellLevelBar;
    engine::Ref<ClickTweenerPlayUi> _hellButton;
    engine::Ref<PulsingEffectObject> _hellPulsing;
    engine::Ref<engine::Text> _wormsCount;
    engine::Ref<WindowJudgmentNotification> _notification;
    std::function<void()> _heaven;
    std::function<void()> _hell;
    std::function<void(bool)> _close;
    std::function<void()> _home;
    bool _isHellLevelUp = false;
    bool _isHeavenLevelUp = false;
    bool _isHellLevelUpOpening = false;
    bool _isHeavenLevelUpOpening = false;
    std::shared_ptr<Core::Profile::Stage> _stage;
    engine::Ref<JudgementLevelMaster> _master;
    std::string _levelLoc;
    bool _subscribed = false;
    engine::TweenHandle _heavenBarTween;
    engine::TweenHandle _hellBarTween;
};

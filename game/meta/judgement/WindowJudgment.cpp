/*
 * Connects the judgement buttons to callbacks supplied by the scene and keeps the worm count and
 * level bars current. Verdict clicks run their callback at once, while play, home and close first
 * pass through Confirm, which asks if worms remain. Level-up windows that open during judging are
 * closed and remembered in flags; LeaveThroughLevelUps shows them on the way out, then runs the
 * leave callback and closes this window.
 */
#include "game/meta/judgement/WindowJudgment.h"

#include <string>

#include "engine/tween/Tweens.h"
#include "game/core/events/EventManager.h"
#include "game/core/events/WindowEvents.h"
#include "game/core/localization/LocalizationManager.h"
#include "game/core/windows/WindowManager.h"
#include "game/meta/heaven/WindowHeavenLevelUp.h"
#include "game/meta/hell/WindowHellHeavenLevelUp.h"
#include "game/meta/hell/WindowHellLevelUp.h"
#include "game/meta/judgement/JudgementLevelMaster.h"
#include "game/meta/judgement/WindowJudgmentNotification.h"
#include "game/meta/judgement/WindowJudgmentWantedPoster.h"
#include "game/profile/LevelHelper.h"
#include "game/profile/Player.h"
#include "game/profile/ProfilerController.h"
#include "game/profile/Stage.h"
#include "game/ui/widgets/ClickTweenerPlayUi.h"
#include "game/ui/widgets/CurrencyPanel.h"
#include "game/ui/windows/WindowYesNo.h"

WindowJudgment::~WindowJudgment() {
    // The destructor may run without Start having subscribed, or after the event manager is gone;
    // either case has nothing to unsubscribe.
    if (!_subscribed || !Manager<EventManager>::IsExist()) return;
    Manager<EventManager>::Instance()->Unsubscribe(
        EventHandler<WindowOpenEvent>::Bind<&WindowJudgment::OnWindowOpen>(this));
}

void WindowJudgment::Start() {
    if (EventManager* events = Manager<EventManager>::Instance()) {
        events->Subscribe(EventHandler<WindowOpenEvent>::Bind<&WindowJudgment::OnWindowOpen>(this));
        _subscribed = true;
    }
    RefreshLanguage();
}

// A missing master counts as not ready, as does one that is busy with a verdict.
bool WindowJudgment::IsClickReady() const {
    const JudgementLevelMaster* master = _master.Get();
    return master && master->IsReady();
}

void WindowJudgment::Init(JudgementLevelMaster* master, std::shared_ptr<Core::Profile::Stage> stage,
                          std::function<void()> heaven, std::function<void()> hell, std::function<void(bool)> close,
                          std::function<void()> home) {
    _master.Reset(master);
    _stage = std::move(stage);
    _heaven = std::move(heaven);
    _hell = std::move(hell);
    _close = std::move(close);
    _home = std::move(home);
    WriteWormsCount();
    if (!master || master->Wanted().empty()) return;
    WindowJudgmentWantedPoster* poster = _wantedPoster.Get();
    if (!poster) return;
    // Empty references are skipped. The current worm may be absent too, in which case the poster
    // receives null for it.
    for (const auto& wanted : master->Wanted())
        if (const ::Wanted* scenePoster = wanted.Get())
            poster->Init(master, scenePoster->WormData, master->CurrentWorm ? master->CurrentWorm->Worm : nullptr);
}

void WindowJudgment::WriteWormsCount() {
    if (engine::Text* count = _wormsCount.Get(); count && _stage) count->SetText(std::to_string(_stage->Worms.size()));
}

void WindowJudgment::OnClickHeaven() {
    // Runs a copy, so the callable stays alive even if the verdict leads to Init replacing
    // _heaven. The count is written afterwards to pick up any change the verdict made to the
    // stage's worms.
    if (std::function<void()> verdict = _heaven) verdict();
    WriteWormsCount();
}

void WindowJudgment::OnClickHell() {
    if (std::function<void()> verdict = _hell) verdict();
    WriteWormsCount();
}

void WindowJudgment::RefreshLanguage() {
    LocalizationManager* localization = Manager<LocalizationManager>::Instance();
    if (!localization) return;
    // Read for each title, so that both take the language's font.
    if (engine::Text* title = _heavenLevelTitle.Get()) _levelLoc = localization->GetLocale(*title, "Level", true);
    if (engine::Text* title = _hellLevelTitle.Get()) _levelLoc = localization->GetLocale(*title, "Level", true);
}

// Levels are polled each frame, so experience gained from a verdict shows without an event.
// Without a current player the bars keep their last state.
void WindowJudgment::Update() {
    const Core::Profile::Player* player = ProfilerController::Current();
    if (!player) return;
    UpdateBar(_hellLevelBar.Get(), _hellLevelTitle.Get(), player->Hell.IsLastLevel(), player->Hell.LevelPercent(),
              player->Hell.Level, _hellBarTween);
    UpdateBar(_heavenLevelBar.Get(), _heavenLevelTitle.Get(), player->Heaven.IsLastLevel(),
              player->Heaven.LevelPercent(), player->Heaven.Level, _heavenBarTween);
}

// The percent is a fraction of the full width: 0.25 gives a target of a quarter of BarWidth.
void WindowJudgment::UpdateBar(engine::RectTransform* bar, engine::Text* title, bool isLast, float percent, int level,
                               engine::TweenHandle& running) {
    if (bar) {
        if (isLast) {
            // A tween still running would overwrite the full width set next, so it is stopped
            // first.
            running.Kill();
            bar->SetSizeDelta({BarWidth, bar->SizeDelta().y});
        } else {
            // Started anew every frame: the bar eases toward wherever the experience now stands.
            running = engine::Tweens::Width(*bar, percent * BarWidth, 0.5f).ReplaceRunning();
        }
    }
    // Levels are stored from zero, so level 0 is shown as 1.
    if (title) title->SetText(_levelLoc + " " + std::to_string(level + 1));
}

void WindowJudgment::OnWindowOpen(const WindowOpenEvent& e) {
    WindowBase* window = e.Window.Get();
    if (!window) return;
    // A level-up window not opened by this window is closed at once and only noted. The opening
    // flags let through the ones LeaveThroughLevelUps shows itself.
    if (dynamic_cast<WindowHellLevelUp*>(window) && !_isHellLevelUpOpening) {
        window->Close();
        _isHellLevelUp = true;
    } else if (dynamic_cast<WindowHeavenLevelUp*>(window) && !_isHeavenLevelUpOpening) {
        window->Close();
        _isHeavenLevelUp = true;
    }
}

void WindowJudgment::LeaveThroughLevelUps(std::function<void()> leave) {
    WindowManager* windows = Manager<WindowManager>::Instance();
    // The callback can run long after this call, when the window may no longer exist, so it holds
    // a Ref and not a bare this.
    const engine::Ref<WindowJudgment> self(this);
    const auto finish = [self, leave](bool clearHeaven, bool clearHell) {
        WindowJudgment* window = self.Get();
        if (window) {
            if (clearHeaven) window->_isHeavenLevelUp = false;
            if (clearHell) window->_isHellLevelUp = false;
        }
        if (leave) leave();
        // Looked up again because leave may have destroyed the window in the meantime.
        if ((window = self.Get())) window->Close();
    };
    // When both levels rose, one combined window replaces two in a row, and its callback clears
    // both flags.
    if (windows && _isHeavenLevelUp && _isHellLevelUp) {
        if (auto* both = windows->TryShow<WindowHellHeavenLevelUp>()) {
            both->Init([finish] { finish(true, true); });
            return;
        }
    } else if (windows && _isHeavenLevelUp) {
        // Must be set before the window is shown, or OnWindowOpen would close it and note it
        // again.
        _isHeavenLevelUpOpening = true;
        if (auto* heaven = windows->TryShow<WindowHeavenLevelUp>()) {
            heaven->Init([finish] { finish(true, false); });
            return;
        }
    } else if (windows && _isHellLevelUp) {
        _isHellLevelUpOpening = true;
        if (auto* hell = windows->TryShow<WindowHellLevelUp>()) {
            hell->Init([finish] { finish(false, true); });
            return;
        }
    }
    // Reached when no level-up is waiting, or when its window could not be shown. Leaving then
    // happens at once and the flags stay as they are.
    finish(false, false);
}

void WindowJudgment::CloseLevelUp(bool force) {
    // The callback is copied into the closure, so it can still run if this window is gone by the
    // time the level-up window finishes.
    LeaveThroughLevelUps([close = _close, force] {
        if (close) close(force);
    });
}

void WindowJudgment::HomeLevelUp() {
    LeaveThroughLevelUps([home = _home] {
        if (home) home();
    });
}

void WindowJudgment::Confirm(std::function<void()> next) {
    // With no stage or no worms left there is nothing to lose, so the action runs without a
    // question.
    if (!_stage || _stage->Worms.empty()) {
        next();
        return;
    }
    WindowManager* windows = Manager<WindowManager>::Instance();
    WindowYesNo* question = windows ? windows->TryShow<WindowYesNo>() : nullptr;
    // If the question cannot be shown, the action is dropped and this window stays open.
    if (!question) return;
    question->Initialize("window_yesno_leave_worm_judgement_text", "window_yesno_leave_worm_judgement_text_yes",
                         "window_yesno_leave_worm_judgement_text_no", std::move(next), nullptr);
}

void WindowJudgment::ContinuePlay() {
    CloseLevelUp(false);
    LevelHelper::ContinueOrShowRoadMapOrJudgment();
}

void WindowJudgment::OnClickPlay() {
    const engine::Ref<WindowJudgment> self(this);
    // The answer arrives later, so the window is looked up again; if it is gone, the answer does
    // nothing.
    Confirm([self] {
        if (WindowJudgment* window = self.Get()) window->ContinuePlay();
    });
}

void WindowJudgment::OnClickHome() {
    const engine::Ref<WindowJudgment> self(this);
    Confirm([self] {
        if (WindowJudgment* window = self.Get()) window->HomeLevelUp();
    });
}

void WindowJudgment::OnClickClose() {
    const engine::Ref<WindowJudgment> self(this);
    Confirm([self] {
        if (WindowJudgment* window = self.Get()) window->CloseLevelUp(false);
    });
}

void WindowJudgment::InitiateClose(bool force) {
    if (JudgementLevelMaster* master = _master.Get()) master->ClearWorms();
    // A forced close skips the question and passes true to the close callback. Otherwise it takes
    // the close button's path, which may ask first and passes false.
    if (force) CloseLevelUp(true);
    else OnClickClose();
}

void WindowJudgment::ShowNot(const std::string& key) {
    if (WindowJudgmentNotification* toast = _notification.Get()) toast->Init(key, 2.0f);
}

void WindowJudgment::SpawnFly(WalletCurrencyType type, const engine::Vector3& position, int count) {
    if (CurrencyPanel* panel = _currencyPanel.Get()) panel->CreateFly3D(type, position, count, 1.0f, 0.5f);
}

void WindowJudgment::SetInput(bool frozen) {
    // Freezing covers just the two verdict buttons; this method leaves play, home and close alone.
    if (ClickTweenerPlayUi* heaven = _heavenButton.Get()) heaven->SetDisable(frozen);
    if (ClickTweenerPlayUi* hell = _hellButton.Get()) hell->SetDisable(frozen);
}

// The end of a level and the ways out of it.

#include <exception>
#include <memory>
#include <stdexcept>

#include "engine/assets/Scenes.h"
#include "engine/core/Log.h"
#include "game/core/IGameRoot.h"
#include "game/core/Provided.h"
#include "game/core/ads/IAdvertisementService.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/scenes/ISceneManager.h"
#include "game/core/storage/PrefsHelper.h"
#include "game/core/windows/WindowManager.h"
#include "game/level/LevelEvents.h"
#include "game/level/LevelMaster.h"
#include "game/level/WindowLevelCompleted.h"
#include "game/level/display/GameSceneUi.h"
#include "game/profile/LevelHelper.h"
#include "game/profile/Player.h"
#include "game/profile/data/ProviderManager.h"
#include "game/services/AnalyticsEvents.h"
#include "game/services/ads/AdsManager.h"
#include "game/ui/windows/WindowAds.h"
#include "game/ui/windows/WindowRateUs.h"

namespace {
using RemoteValue = GameSettingsData::GameRemoteSettings::ValuesTypes;

int Remote(RemoteValue type) { return Manager<ProviderManager>::Instance()->RemoteValue(type); }

Core::Profile::Player& Player() { return Provided<IGameRoot>::Instance()->CurrentPlayer(); }

WindowManager& Windows() { return *Manager<WindowManager>::Instance(); }

ISceneManager& Scenes() { return *Provided<ISceneManager>::Instance(); }

/// Loads a scene of the scene list; throws for one the list does not hold.
void LoadListedScene(const std::string& scene) {
    // Turns an unlisted scene into an exception before any load begins, which lets ToJudgment
    // catch it and fall back to "Home".
    if (engine::Scenes::IndexOf(scene) < 0) throw std::runtime_error("no scene " + scene + " in the scene list");
    Scenes().LoadScene(scene);
}
}  // namespace

// The first call wins: it fixes the result and the `onEnd`, and a later call's arguments are
// dropped. A skip relies on this, since its reward callback and its video-completed handler can
// both arrive with a win, and the second one stops at the flag.
void LevelMaster::CompleteLevel(std::function<void()> onEnd, bool win, float delay) {
    if (_isLevelCompleted) return;
    _isWin = win;
    _isLevelCompleted = true;
    // A failure in the profile is logged and the completion still runs, because the events and the
    // way out of the level hang on the routine started below.
    try {
        Player().Progress.CompleteCurrentLevel(_level.get(), win);
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("[NonFatal] the level is not completed in the profile: ") + error.what());
    }
    StartRoutine(LevelCompleteCor(std::move(onEnd), delay));
}

// Runs the completion in a fixed order: interstitial, the caller's delay, completion event, pause,
// the win's exit by level type, end event, `onEnd`. A loss skips the exit by type, so leaving is
// then up to `onEnd`, as in Home.
engine::Routine LevelMaster::LevelCompleteCor(std::function<void()> onEnd, float delay) {
    AnalyticsEvents::Instance().CustomEvent("TryCompleteLevel");
    co_await CompleteInterstitial();
    if (delay > 0) co_await engine::WaitForSecondsRealtime(delay);
    _subscriber.Publish(LevelCompleteEvent{_stage, _level, _isWin});
    // The added delay is read only now, so an AddDelay made before this point still counts.
    // AddDelay(3) gives a pause of 3.5 seconds, no AddDelay one of 0.5.
    co_await engine::WaitForSecondsRealtime(_completeDelay + 0.5f);
    // The checks also cover the helpers called in the switch, which use `_stage` without testing
    // it. A won daily level loads nothing here.
    if (_stage && _level && _level->Static && _isWin) {
        co_await engine::NextFrame();
        if (AudioManager* audio = Manager<AudioManager>::Instance()) audio->PlayOneShot("level_complete");
        co_await engine::NextFrame();
        switch (_level->Static->LevelType()) {
            case LevelType::Usual:
                co_await engine::WaitForSecondsRealtime(2.0f);
                NextLevel();
                break;
            case LevelType::Event: co_await LeaveEventStage(); break;
            case LevelType::Bonus:
                co_await engine::WaitForSecondsRealtime(1.0f);
                ShowBonusCompletion();
                break;
            case LevelType::Daily: break;
        }
    }
    _subscriber.Publish(LevelEndEvent{_stage, _level, _isWin});
    // A scene load started above replaces this scene at the end of the frame: what is left of
    // the completion still happens in it.
    if (!Scenes().IsLoading()) co_await engine::NextFrame();
    AnalyticsEvents::Instance().CustomEvent("CompleteLevelDone");
    if (onEnd) onEnd();
}

// Returns at once unless ads were allowed for this level, the remote queue type is 1, the level is
// usual or bonus and the service has an interstitial to show. The ad comes 0.5 seconds later, or 2
// seconds later when the break window is switched on.
engine::Routine LevelMaster::CompleteInterstitial() {
    const bool usualOrBonus = IsLevelOf({static_cast<int>(LevelType::Usual), static_cast<int>(LevelType::Bonus)});
    IAdvertisementService* service = AdService();
    if (!_canShowAds || Remote(RemoteValue::AdsQueueType) != 1 || !_stage || !_level || !usualOrBonus || !service ||
        !service->IsCanShowInterstitial())
        co_return;
    co_await engine::WaitForSeconds(0.5f);
    if (Remote(RemoteValue::AdBreakWindow) == 1) {
        Windows().TryShow<WindowAds>();
        co_await engine::WaitForSeconds(1.5f);
    }
    // The service is fetched again after the waits instead of keeping the earlier pointer. No
    // callback is passed, so the completion goes on without waiting for the ad to end.
    if (IAdvertisementService* ads = AdService()) ads->ShowInterstitialVideo(AdSource::LevelStart, nullptr);
}

// Goes to the next level while the event stage has levels left, otherwise hands out a waiting
// prize and goes home. Home finds the level completed already and loads its scene directly,
// without a second completion.
engine::Routine LevelMaster::LeaveEventStage() {
    co_await engine::WaitForSecondsRealtime(2.0f);
    if (!_stage->IsAllCompleted()) {
        try {
            NextLevel();
        } catch (const std::exception& error) {
            engine::Log::Error(std::string("[NonFatal] next event level not loaded: ") + error.what());
            Home();
        }
        co_return;
    }
    Core::Profile::NewYearEvent& event = Player().NewYearEvent;
    if (event.PrizeReadyToTake) {
        // The flag is shared with the prize callback, so a callback that comes after this routine
        // is gone still writes to live memory. A failed grant sets it too, otherwise the wait
        // below would never end.
        const auto granted = std::make_shared<bool>(false);
        try {
            event.TakePrize(false, [granted] { *granted = true; });
        } catch (const std::exception& error) {
            engine::Log::Error(std::string("[NonFatal] event prize not granted: ") + error.what());
            *granted = true;
        }
        // The frame keeps the flag alive while it waits; a capture that owns it would be a temporary
        // of the co_await, which the compiler may destroy twice.
        co_await engine::WaitUntil([flag = granted.get()] { return *flag; });
    }
    Home();
}

// Puts the rating window before the level-complete window, once the stage number reaches the
// remote value less one: with a value of 5, from stage number 4 on. A rating already saved, a
// lower stage or a window that does not open leads straight to the level-complete window.
void LevelMaster::ShowBonusCompletion() {
    if (PrefsHelper::LoadDefault(PrefsType::RateUs, false)) {
        ShowLevelCompleted();
        return;
    }
    if (_stage->Number >= Remote(RemoteValue::RateUsStage) - 1) {
        if (WindowRateUs* rateUs = Windows().TryShow<WindowRateUs>()) {
            // The preference is saved only when the window calls back, so a window that never
            // opened is tried again on a later bonus level. The weak reference lets the save
            // happen even if the master is gone by then.
            rateUs->Initialize([self = engine::Ref<LevelMaster>(this)] {
                PrefsHelper::Save(PrefsType::RateUs, true);
                if (LevelMaster* master = self.Get()) master->ShowLevelCompleted();
            });
            return;
        }
    }
    ShowLevelCompleted();
}

// The gold is handed over as it stands when the window opens, after the completion event and its
// pause, so gold paid in response to that event is included.
void LevelMaster::ShowLevelCompleted() {
    const engine::Ref<LevelMaster> self(this);
    if (WindowLevelCompleted* window = Windows().TryShow<WindowLevelCompleted>()) {
        window->Init(
            _stage,
            [self] {
                if (LevelMaster* master = self.Get()) master->ToJudgment();
            },
            _gold);
        return;
    }
    // Without its window the bonus level would never be left.
    ToJudgment();
}

// The fade is optional: without a display the next level or stage is still requested.
void LevelMaster::NextLevel() {
    if (GameSceneUi* ui = _ui.Get()) ui->SetFade();
    LevelHelper::NextStageOrLevel(_stage, _level.get());
}

// During play the scene is loaded from `onEnd`, after both completion events. A second call in
// that time finds the flag set and loads "Home" without waiting for them.
void LevelMaster::Home() {
    if (_isLevelCompleted) {
        Scenes().LoadScene("Home");
        return;
    }
    CompleteLevel([] { Scenes().LoadScene("Home"); }, false, 0);
}

// Does not pass through CompleteLevel, so no completion routine runs and no completion event is
// published from here.
void LevelMaster::Restart() {
    if (GameSceneUi* ui = _ui.Get()) ui->SetFade();
    LevelHelper::Restart(_stage);
}

// The two steps fail separately: a missing display costs only the fade, while a failed load of the
// judgement scene leads to "Home", so the player is not left in the finished level.
void LevelMaster::ToJudgment() {
    try {
        GameSceneUi* ui = _ui.Get();
        if (!ui) throw std::runtime_error("the level has no display");
        ui->SetFade();
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("[NonFatal] ui or fade not exist ") + error.what());
    }
    try {
        LoadListedScene("Judgement");
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("[Fatal, Load Home]") + error.what());
        Scenes().LoadScene("Home");
    }
}

// The old handler is removed first, so repeated clicks leave at most one on the service. The win
// can come from that handler or from the reward callback, and both hold weak references because
// the scene may be gone when a video ends.
void LevelMaster::ClickSkip() {
    RemoveVideoHandler();
    if (IAdvertisementService* service = AdService())
        _videoListener = service->OnVideoCompleted().AddListener(
            [self = engine::Ref<LevelMaster>(this)](AdSource source, AdType type, bool shown) {
                if (LevelMaster* master = self.Get()) master->OnVideoCompleted(source, type, shown);
            });
    if (AdsManager* ads = AdsManager::instance.Get())
        ads->ShowRewardVideo("000", [self = engine::Ref<LevelMaster>(this)] {
            if (LevelMaster* master = self.Get()) master->CompleteLevel(nullptr, true, 0);
        });
}

// The handler serves one completed video, whatever its source; only a skip video that was really
// shown wins the level.
void LevelMaster::OnVideoCompleted(AdSource source, AdType, bool shown) {
    RemoveVideoHandler();
    if (source == AdSource::Skip && shown) CompleteLevel(nullptr, true, 0);
}

// During shutdown the game root may already be gone; then there is no service to ask and only the
// stored id is cleared. Clearing it makes repeated calls harmless.
void LevelMaster::RemoveVideoHandler() {
    if (_videoListener == 0) return;
    // The services keep one ad service for the whole run: the one the handler was added to.
    if (Provided<IGameRoot>::IsExist())
        if (IAdvertisementService* service = AdService()) service->OnVideoCompleted().RemoveListener(_videoListener);
    _videoListener = 0;
}

// Both registrations point back at this object, so they have to end with it.
void LevelMaster::OnDestroy() {
    _subscriber.Destroy();
    RemoveVideoHandler();
}

/*
 * Brings a level up in steps and decides when its goals are met. Awake and Start refuse to run
 * beside another live master; StartLevel then finds the stage and level, publishes the start
 * events a frame apart, and goes on to ads, announcements and offers. Controllers and goals
 * register themselves here, and a goal's report makes SetCompleteGoal test the whole list. _stage,
 * _level and _ui may stay null after a failed setup, so later steps test them.
 */
#include "game/level/LevelMaster.h"

#include <algorithm>
#include <exception>

#include "engine/assets/Scenes.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/DeviceFacts.h"
#include "game/core/GlobalConstrains.h"
#include "game/core/IGameRoot.h"
#include "game/core/Paths.h"
#include "game/core/Provided.h"
#include "game/core/ads/IAdvertisementService.h"
#include "game/core/cameras/CameraSystem.h"
#include "game/core/scenes/ISceneManager.h"
#include "game/core/storage/PrefsHelper.h"
#include "game/core/windows/WindowCheckConnection.h"
#include "game/core/windows/WindowManager.h"
#include "game/level/Goal.h"
#include "game/level/LevelController.h"
#include "game/level/LevelEvents.h"
#include "game/level/display/GameSceneUi.h"
#include "game/level/display/GameSceneUiEquipmentLevelProgress.h"
#include "game/minigames/WindowDailyMiteHuntAvailable.h"
#include "game/minigames/WindowSnakeGameAvailable.h"
#include "game/minigames/WindowSnakeGameRatingAvailable.h"
#include "game/profile/Player.h"
#include "game/profile/ProfileEvents.h"
#include "game/profile/data/ProviderManager.h"
#include "game/services/AnalyticsEvents.h"
#include "game/services/Services.h"
#include "game/services/ads/AdsManager.h"
#include "game/ui/widgets/NotificationController.h"
#include "game/ui/windows/WindowAds.h"
#include "game/ui/windows/WindowNoAds.h"
#include "game/ui/windows/WindowShopOfferExp.h"
#include "game/ui/windows/WindowShopOfferFruitSkins.h"
#include "game/ui/windows/WindowShopOfferGold.h"

namespace {
using RemoteValue = GameSettingsData::GameRemoteSettings::ValuesTypes;

// Frames a second. The daily hunt's containers move a fixed step each frame, so changing this also
// changes their speed.
constexpr int TargetFrameRate = 30;
constexpr float ConnectionCheckSeconds = 5.0f;

// The provider manager must exist before the first call, which comes from Awake; the pointer is
// not tested.
int Remote(RemoteValue type) { return Manager<ProviderManager>::Instance()->RemoteValue(type); }

Core::Profile::Player& Player() { return Provided<IGameRoot>::Instance()->CurrentPlayer(); }

WindowManager& Windows() { return *Manager<WindowManager>::Instance(); }

/// The stage's own shared pointer to one of its levels.
std::shared_ptr<Core::Profile::Level> SharedLevel(const Core::Profile::Stage& stage,
                                                  const Core::Profile::Level* level) {
    // Matches by address and returns the stage's own pointer, so ownership stays shared with the
    // stage. Wrapping the raw pointer in a new shared_ptr would delete the level twice.
    for (const auto& candidate : stage.Levels)
        if (candidate.get() == level) return candidate;
    return nullptr;
}

// Covers the three windows ShowOffers can open; a new kind of offer window has to be added here
// too, or the loop there will not wait for it.
bool IsOfferWindowOpen() {
    WindowManager& windows = Windows();
    return windows.IsOpen<WindowShopOfferGold>() || windows.IsOpen<WindowShopOfferExp>() ||
           windows.IsOpen<WindowShopOfferFruitSkins>();
}
}  // namespace

// Values set before SetUpLevel win, since it looks up only what is still null.
void LevelMaster::SetStageAndLevel(std::shared_ptr<Core::Profile::Stage> stage,
                                   std::shared_ptr<Core::Profile::Level> level) {
    _stage = std::move(stage);
    _level = std::move(level);
}

const GameLevelMasterSettings* LevelMaster::Settings() const {
    return _settings ? _settings.get() : &Manager<ProviderManager>::Instance()->Data().DefaultSettings();
}

namespace {

// The master whose level started last: one level runs at a time.
engine::Ref<LevelMaster> running;

// True (logged, and `master` disabled) while another master's level runs. A template that
// holds its own master (spawned at every level start) would otherwise start level after level
// without end.
bool RefusesSecondStart(LevelMaster& master) {
    const LevelMaster* other = running.Get();
    // A master that is being destroyed does not block, so the next level can start while the
    // former one is torn down.
    if (!other || other == &master || other->IsDestroying()) return false;
    engine::Log::Error("[LevelMaster] the level of '" + other->GetGameObject().Name() +
                       "' is running; a second level start by '" + master.GetGameObject().Name() + "' is refused");
    master.SetEnabled(false);
    return true;
}

}  // namespace

void LevelMaster::Awake() {
    // Tested before anything is subscribed, so a refused master neither counts gold nor checks the
    // connection.
    if (RefusesSecondStart(*this)) return;
    _subscriber.Subscribe(EventHandler<CurrencyChangeEvent>::Bind<&LevelMaster::OnCurrencyChange>(this));
    if (!_camera.Get()) _camera = engine::FindObjectOfType<CameraSystem>();
    Provided<IGameRoot>::Instance();
    engine::Time::SetFixedDeltaTime(Settings()->fixedDeltaTime);
    if (Remote(RemoteValue::Connection) == 1) StartRoutine(CheckConnection(ConnectionCheckSeconds));
}

void LevelMaster::Start() {
    // Tested again because running is set only in Start: two masters can both pass Awake before
    // either one starts.
    if (RefusesSecondStart(*this)) return;
    running = this;
    StartRoutine(StartLevel());
}

// A gold balance going from 100 to 150 adds 50 to _gold; a later fall to 120 leaves it as it is.
void LevelMaster::OnCurrencyChange(const CurrencyChangeEvent& e) {
    // The event's amount is the one requested, for removals too: only a rising balance is a gain.
    if (e.Type == WalletCurrencyType::Gold && e.CurrencyBecome > e.CurrencyWas)
        _gold += e.CurrencyBecome - e.CurrencyWas;
}

engine::Routine LevelMaster::CheckConnection(float time) {
    for (;;) {
        // Waits in real time, so the check does not depend on the speed of game time.
        co_await engine::WaitForSecondsRealtime(time);
        WindowManager& windows = Windows();
        // Looked up on each round, so a window already open is not opened twice and one that is
        // not open is not closed.
        const bool open = windows.IsOpen<WindowCheckConnection>();
        if (IGameRoot::IsConnected()) {
            if (open) windows.Close<WindowCheckConnection>(false, true);
        } else if (!open) {
            windows.TryShow<WindowCheckConnection>(WindowManager::WindowSettings{true, false});
        }
    }
}

bool LevelMaster::IsLevelOf(std::initializer_list<int> types) const {
    // Without a level or its static data the answer is false for any list, so a negated test, as
    // for Event in StartLevel, comes out true.
    if (!_level || !_level->Static) return false;
    const int type = static_cast<int>(_level->Static->LevelType());
    return std::find(types.begin(), types.end(), type) != types.end();
}

IAdvertisementService* LevelMaster::AdService() {
    IGameRoot* root = Provided<IGameRoot>::Instance();
    return root ? root->Services().AdvertisementService() : nullptr;
}

engine::Routine LevelMaster::StartLevel() {
    AnalyticsEvents::Instance().CustomEvent("TryStartLevel");
    co_await engine::NextFrame();
    bool showAdsNow = false;
    if (!SetUpLevel(showAdsNow)) co_return;
    // The order of these events is a contract. Goal components take the master from this one,
    // controllers are initialized by the next, and hunt goals look up their controllers when goals
    // are created, so they need both steps behind them. The frame between two events lets work
    // started by one go on before the next.
    _subscriber.Publish(LevelPrepareEvent(this, _ui, _stage, _level));
    co_await engine::NextFrame();
    _subscriber.Publish(LevelControllerInitializeEvent{this});
    co_await engine::NextFrame();
    _subscriber.Publish(LevelCreateGoalsEvent{this});
    co_await engine::NextFrame();
    _subscriber.Publish(LevelPreStartEvent{this, _ui});
    co_await engine::NextFrame();
    _subscriber.Publish(LevelStartEvent(this, _ui, _stage, _level));
    // Set after the start event, so listeners of that event still run with the flag unset.
    _isInitialized = true;
    co_await engine::NextFrame();

    // Both must hold: _canShowAds says an ad is possible here, showAdsNow that the remote setting
    // wants it at the start.
    if (_canShowAds && showAdsNow) co_await StartInterstitial();
    if (!IsLevelOf({static_cast<int>(LevelType::Event)})) ShowMiniGameAnnouncement();
    // Number 0 is the first level of a stage, so offers are tried once at the start of a stage and
    // not at its later levels.
    const bool firstUsualLevel = _stage && _level && IsLevelOf({static_cast<int>(LevelType::Usual)}) &&
                                 _stage->GetLevelNumber(_level.get()) == 0;
    if (firstUsualLevel) co_await ShowOffers();
}

// Returns false only when it has sent the player to another scene, and StartLevel then stops
// before any event is published. Other failures are logged and the level goes on with what was
// found.
bool LevelMaster::SetUpLevel(bool& showAdsNow) {
    engine::Time::SetTargetFrameRate(TargetFrameRate);
    // A missing display does not stop the level: _ui stays null and its users test it.
    try {
        engine::GameObject* ui = engine::Instantiate(Paths::ResourcesPrefabsScenesGameScene + "GameSceneUiPrefab");
        _ui = ui ? ui->GetComponent<GameSceneUi>() : nullptr;
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("[NonFatal] the in-level display is missing: ") + error.what());
    }

    // A scene opened on its own, not through the scene loader, finds its level by build index.
    const int buildIndex = engine::Scenes::ActiveScene().BuildIndex;
    try {
        Core::Profile::Progress& progress = Player().Progress;
        // The level is searched for only inside a known stage, so a scene that belongs to no stage
        // leaves both null.
        if (!_stage) _stage = progress.EnterScene(buildIndex);
        if (_stage && !_level) _level = SharedLevel(*_stage, _stage->GetLevelBySceneIndex(buildIndex));
        if (_stage && _level) {
            if (IsLevelOf({static_cast<int>(LevelType::Daily)}))
                if (NotificationController* notifications = NotificationController::Find())
                    notifications->SetView(NotificationType::Daily);
            progress.StartLevel(_stage, _level);
        }
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("[NonFatal] the level is not started in the profile: ") + error.what());
    }
    // Also catches an exception above that left either one null. The editor and debug builds carry
    // on without a stage, which lets a scene be run by itself; otherwise the game goes back to the
    // Initialize scene.
    if (!_stage || !_level) {
        if (engine::DeviceFacts::IsEditor()) {
            engine::Log::Error("This scene not exist in data");
        } else {
            engine::Log::Error("Scene not exist in data");
            if (!IGameRoot::IsDebug) {
                Provided<ISceneManager>::Instance()->LoadScene("Initialize");
                return false;
            }
        }
    }

    const bool usualOrBonus = IsLevelOf({static_cast<int>(LevelType::Usual), static_cast<int>(LevelType::Bonus)});
    IAdvertisementService* ads = AdService();
    // The tests run left to right, so the ad service is asked only once it is known to exist.
    _canShowAds = _stage && _level && usualOrBonus && ads && ads->IsCanShowInterstitial();
    showAdsNow = Remote(RemoteValue::AdsQueueType) == 0;
    if (usualOrBonus)
        if (GameSceneUi* ui = _ui.Get())
            ui->CreateGetEquipment<GameSceneUiEquipmentLevelProgress>(GameSceneUiEquipmentType::LevelProgress);
    return true;
}

engine::Routine LevelMaster::StartInterstitial() {
    co_await engine::WaitForSeconds(0.5f);
    if (Remote(RemoteValue::AdBreakWindow) == 1) {
        AdsManager* ads = AdsManager::instance.Get();
        if (ads && ads->IsAdEnable()) Windows().TryShow<WindowAds>();
        // This second is waited even when the window was not shown, so with the setting on the ad
        // is requested after 1.5 seconds in all, and after 0.5 with it off.
        co_await engine::WaitForSeconds(1.0f);
    }
    if (IAdvertisementService* service = AdService()) service->ShowInterstitialVideo(AdSource::LevelStart, nullptr);
}

// Shows at most one announcement per call, the first in this order that is unlocked and not yet
// marked in the preferences. A player past all three thresholds with no marks gets them over three
// level starts.
void LevelMaster::ShowMiniGameAnnouncement() {
    const int completed = Player().Progress.LastCompletedStageNumber();
    WindowManager& windows = Windows();
    if (completed >= GlobalConstrains::MiniGameMiteHuntOpen &&
        !PrefsHelper::IsExist(PrefsType::DailyMiteHuntAvailable)) {
        windows.TryShow<WindowDailyMiteHuntAvailable>();
        PrefsHelper::Save(PrefsType::DailyMiteHuntAvailable, true);
    } else if (completed >= GlobalConstrains::MiniGameSnakeOpen &&
               !PrefsHelper::IsExist(PrefsType::SnakeGameAvailable)) {
        windows.TryShow<WindowSnakeGameAvailable>();
        PrefsHelper::Save(PrefsType::SnakeGameAvailable, true);
    } else if (completed >= GlobalConstrains::MiniGameRatingSnakeOpen &&
               !PrefsHelper::IsExist(PrefsType::SnakeRatingGameAvailable)) {
        windows.TryShow<WindowSnakeGameRatingAvailable>();
        PrefsHelper::Save(PrefsType::SnakeRatingGameAvailable, true);
    }
}

engine::Routine LevelMaster::ShowOffers() {
    bool windowShowed = false;
    for (;;) {
        // Waits for the open offer to be closed, looking once a frame, before the next is
        // considered.
        if (IsOfferWindowOpen()) {
            co_await engine::NextFrame();
            continue;
        }
        // Asked again on every pass, so the loop follows changes in the shop; it ends when nothing
        // is offered or the first offer has no pack.
        const std::vector<std::shared_ptr<Core::Profile::Offer>> offers = Player().Shop.GetAvailableOffers();
        if (offers.empty()) break;
        const std::shared_ptr<ShopPack> pack = offers.front()->Static ? offers.front()->Static->Pack() : nullptr;
        if (!pack) break;
        WindowShopOffer* window = nullptr;
        switch (pack->Type()) {
            case ShopPackType::Currency: {
                const auto* currency = dynamic_cast<const ShopPackCurrency*>(pack.get());
                if (currency && currency->CurrencyType() == WalletCurrencyType::Gold)
                    window = Windows().TryShow<WindowShopOfferGold>();
                break;
            }
            case ShopPackType::ExpHeaven:
            case ShopPackType::ExpHell: window = Windows().TryShow<WindowShopOfferExp>(); break;
            default: window = Windows().TryShow<WindowShopOfferFruitSkins>(); break;
        }
        // The offer counts as shown whether or not it has a window. One with no window of its
        // own (a currency other than gold), or a window that could not be made, holds the start
        // on that offer for the rest of the level: no no-ads window and no "StartLevelDone".
        windowShowed = true;
        if (!window) co_return;
        // The first offer chooses the kind of window, but the window receives the whole list.
        window->Initialize(offers);
        co_await engine::NextFrame();
    }
    // The no-ads window is a fallback for a start with no offers, and needs a known stage and
    // level because the shop data is asked by their numbers.
    if (!windowShowed && !PrefsHelper::LoadDefault(PrefsType::NoAds, false) && _stage && _level) {
        const int levelNumber = _stage->GetLevelNumber(_level.get());
        if (Manager<ProviderManager>::Instance()->Data().ShopData().GetAdsRequest(_stage->Number, levelNumber))
            Windows().TryShow<WindowNoAds>();
    }
    AnalyticsEvents::Instance().CustomEvent("StartLevelDone");
}

bool LevelMaster::AddController(LevelController* controller) {
    // Compares addresses, so two different controllers of the same type are both accepted.
    for (const auto& registered : _controllers)
        if (registered.Get() == controller) {
            engine::Log::Error("Duplicate controllres! " + engine::Scenes::ActiveScene().Name);
            return false;
        }
    _controllers.emplace_back(controller);
    return true;
}

void LevelMaster::SetGoal(std::shared_ptr<Goal> goal) {
    // Keeps null out of the list, which SetCompleteGoal relies on when it dereferences every
    // entry. Registering the same goal twice has no effect.
    if (!goal || std::find(_goals.begin(), _goals.end(), goal) != _goals.end()) return;
    _goals.push_back(std::move(goal));
}

// The reported goal itself is not used: every registered goal is asked again, so with three goals
// and two complete nothing happens yet. An empty list counts as all complete, so goals must be
// registered before any report.
void LevelMaster::SetCompleteGoal(const std::shared_ptr<Goal>&) {
    if (_isLevelCompleted) return;
    if (std::all_of(_goals.begin(), _goals.end(), [](const std::shared_ptr<Goal>& goal) { return goal->IsComplete(); }))
        CompleteLevel(nullptr, true, 0);
}

// Switches off the camera's whole object, not just its component; without a camera it does
// nothing.
void LevelMaster::Hide() {
    if (CameraSystem* camera = _camera.Get()) camera->GetGameObject().SetActive(false);
}

void LevelMaster::Update() {
    // The desktop's stand-in for a developer's shortcut: only with the debug flag.
    if (IGameRoot::IsDebug && engine::Input::GetKeyDown(engine::KeyCode::Space)) CompleteLevel(nullptr, true, 0);
}

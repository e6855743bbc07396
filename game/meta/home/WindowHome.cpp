/*
 * Runs the home menu: it draws the locks, titles and hints, and sends each button to a window, a
 * scene or a level. Start subscribes to language and currency events and draws what depends on
 * them, while OnShow works out the stage locks again each time the window is shown. Progress,
 * timers and settings are read from the managers at the moment of use, so the window keeps no copy
 * that could go stale.
 */
#include "game/meta/home/WindowHome.h"

#include <string>

#include "engine/core/Log.h"
#include "game/core/GlobalConstrains.h"
#include "game/core/Provided.h"
#include "game/core/events/ClockEvents.h"
#include "game/core/localization/LocalizationManager.h"
#include "game/core/localization/TextFormat.h"
#include "game/core/scenes/ISceneManager.h"
#include "game/core/windows/WindowManager.h"
#include "game/meta/home/HomeLevelMaster.h"
#include "game/meta/roadmap/WindowRoadMap.h"
#include "game/minigames/WindowDailyMiteHuntStart.h"
#include "game/minigames/WindowMinigames.h"
#include "game/minigames/WindowSnakeGameAvailable.h"
#include "game/profile/LevelHelper.h"
#include "game/profile/Player.h"
#include "game/profile/ProfileEvents.h"
#include "game/profile/ProfilerController.h"
#include "game/profile/ShopController.h"
#include "game/profile/Stage.h"
#include "game/profile/TimerCounter.h"
#include "game/profile/data/ProviderManager.h"
#include "game/services/ads/AdsManager.h"
#include "game/ui/windows/WindowSettings.h"
#include "game/ui/windows/WindowShop.h"

namespace {

WindowManager& Windows() { return *Manager<WindowManager>::Instance(); }

const GameSettingsData& GameSettings() { return Manager<ProviderManager>::Instance()->Data().SettingsData(); }

// Gives -1 without a player, which keeps both scenes locked, since their gates are 0 and -1 and a
// number equal to the gate is still locked.
int LastCompletedStage() {
    const Core::Profile::Player* player = ProfilerController::Current();
    return player ? player->Progress.LastCompletedStageNumber() : -1;
}

void SetActive(engine::GameObject* obj, bool active) {
    if (obj) obj->SetActive(active);
}

void WriteLockTitle(engine::Text* text, int stage) {
    LocalizationManager* localization = Manager<LocalizationManager>::Instance();
    if (!text || !localization) return;
    text->SetText(
        FormatText(localization->GetLocale(*text, "window_home_level_up_lock", false), {std::to_string(stage)}));
}

void LoadScene(const std::string& scene) {
    if (Provided<ISceneManager>::IsExist()) Provided<ISceneManager>::Instance()->LoadScene(scene);
}

void HideBanner() {
    if (AdsManager* ads = AdsManager::instance.Get()) ads->HideBanner();
}

}  // namespace

void WindowHome::Init(HomeLevelMaster* homeLevelMaster) { _master.Reset(homeLevelMaster); }

void WindowHome::Start() {
    _subscriber = std::make_unique<EventsSubscriber<WindowHome>>(this);
    _subscriber->Subscribe(EventHandler<SettingsLanguageChangeEvent>::Bind<&WindowHome::OnLanguageChange>(this));
    _subscriber->Subscribe(EventHandler<CurrencyChangeEvent>::Bind<&WindowHome::OnCurrencyChange>(this));
    // The events only report later changes, so the first title and chest state are drawn by hand.
    ChangeLevelLanguage();
    OnChange();
}

void WindowHome::OnDestroy() {
    if (_subscriber) _subscriber->Destroy();
    WindowBase::OnDestroy();
}

void WindowHome::ChangeLevelLanguage() {
    engine::Text* text = _levelText.Get();
    LocalizationManager* localization = Manager<LocalizationManager>::Instance();
    if (!text || !localization) return;
    std::string title;
    // In debug the scene name comes first, so a scene called Home gives "Home_" followed by the
    // usual title.
    if (GameSettings().IsDebug() && Provided<ISceneManager>::IsExist())
        title = Provided<ISceneManager>::Instance()->CurrentSceneName() + "_";
    title += localization->GetLocale(*text, "Level", true);
    // Without a current stage there is no number to show.
    const Core::Profile::Player* player = ProfilerController::Current();
    // Stage numbers count from zero, so Number 4 is shown as 5.
    if (player && player->Progress.CurrentS) title += " " + std::to_string(player->Progress.CurrentS->Number + 1);
    text->SetText(title);
}

// One affordable chest pack is enough, so the search stops at the first. Without a shop controller
// the chest idles.
void WindowHome::OnChange() {
    engine::Animator* animator = _chestAnimator.Get();
    if (!animator) return;
    const ShopController* shop = ShopController::Find();
    if (shop)
        for (const auto& pack :
             Manager<ProviderManager>::Instance()->Data().ShopData().GetPackByType<ShopPackChest>(ShopPackType::Chest))
            if (pack && shop->IsCanBuy(*pack)) {
                animator->Play("Jump");
                // Leaving here keeps the Idle call below from replacing the jump.
                return;
            }
    animator->Play("Idle");
}

// Sets the button and both pictures from one flag so that they can't disagree. Each of the three
// may be missing.
void WindowHome::Lock(ClickTweenerPlayUi* button, engine::GameObject* lock, engine::GameObject* unlock, bool locked) {
    if (button) button->SetDisable(locked);
    SetActive(lock, locked);
    SetActive(unlock, !locked);
}

void WindowHome::WriteLockTitles() {
    WriteLockTitle(_hellLockTitle.Get(), HellLockStage);
    WriteLockTitle(_heavenLockTitle.Get(), HeavenLockStage);
}

void WindowHome::OnShow(const WindowShowSettings& settings) {
    WindowBase::OnShow(settings);
    const int last = LastCompletedStage();
    // With last at 0 hell is open (0 is above -1) but heaven is still locked (0 is not above 0);
    // with last at 1 both are open.
    Lock(_heavenButton.Get(), _heavenButtonLock.Get(), _heavenButtonUnLock.Get(), last <= HeavenOpenAfter);
    Lock(_hellButton.Get(), _hellButtonLock.Get(), _hellButtonUnLock.Get(), last <= HellOpenAfter);
    WriteLockTitles();
    if (NotificationDot* dot = _gamesDot.Get()) {
        const Core::Profile::Player* player = ProfilerController::Current();
        const bool tries = player && player->MiniGames.MiniGameSnake.TryCount > 0;
        // The dot needs both a try left and the stage reached. This gate is inclusive, unlike the
        // two above: a number equal to MiniGameSnakeOpen passes.
        dot->Show(tries && last >= GlobalConstrains::MiniGameSnakeOpen);
    }
}

// Rewrites the lock titles only; the level title follows the language through the event subscribed
// in Start.
void WindowHome::RefreshLanguage() { WriteLockTitles(); }

void WindowHome::OnClickPlay() {
    LevelHelper::ContinueOrShowRoadMapOrJudgment();
    Close();
}

void WindowHome::OnClickMap() {
    if (!GameSettings().ShowRoadMap()) return;
    if (WindowRoadMap* map = Windows().TryShow<WindowRoadMap>()) map->Initialize(nullptr, nullptr);
}

void WindowHome::OnClickHeaven() { LoadScene("Heaven"); }

void WindowHome::OnClickHell() { LoadScene("Hell"); }

void WindowHome::OnClickMinigames() { Windows().TryShow<WindowMinigames>(); }

void WindowHome::OnClickGames() { Windows().TryShow<WindowSnakeGameAvailable>(); }

void WindowHome::OnClickShop() {
    // Runs before the shop is requested, so the banner is hidden even if TryShow returns nothing.
    HideBanner();
    if (WindowShop* shop = Windows().TryShow<WindowShop>()) shop->Init();
}

void WindowHome::OnClickChest() {
    HideBanner();
    if (WindowShop* shop = Windows().TryShow<WindowShop>()) {
        shop->Init();
        shop->OpenChests();
    }
}

// An attempt is paid for before the level starts. With none left the start window opens instead
// and nothing is spent, and a failed Subtract ends the click. When there is no timer, the level
// starts without this check.
void WindowHome::OnClickDaily() {
    Core::Profile::Player* player = ProfilerController::Current();
    const auto timer = player ? player->TimerCounter.GetTimer(TimerType::LevelDailyMiteHunt) : nullptr;
    if (timer) {
        if (timer->CalculateCurrentCapacity() <= 0) {
            if (auto* start = Windows().TryShow<WindowDailyMiteHuntStart>()) start->Init();
            return;
        }
        if (!timer->Subtract()) return;
    }
    LevelHelper::PlayDaily();
}

void WindowHome::OnClickSettings() { Windows().TryShow<WindowSettings>(); }

void WindowHome::OnClickSnakeLevel() { engine::Log::Error("Deprecated"); }

/*
 * Builds the developer console's columns and answers its debug keys. Initialize stores the console
 * and, with the toggle on, Fill makes the root column, whose section buttons call a method of this
 * class with the pressed button. Such a method makes its items without a container and hands them
 * to CreateVerticalScroll together with that button, which decides the columns to be replaced.
 * Button handlers run long after the method has returned, so they look up the player, the services
 * and the scene objects at the press and do nothing when these are absent.
 */
#include "game/devtools/DeveloperControllerMainPanel.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/DeviceFacts.h"
#include "engine/render/Light.h"
#include "engine/render/ScreenCapture.h"
#include "game/actors/equipment/GameSceneHand.h"
#include "game/actors/worm/GameSceneWorm.h"
#include "game/core/IGameRoot.h"
#include "game/core/Provided.h"
#include "game/core/ads/IAdvertisementService.h"
#include "game/core/cameras/CameraSystem.h"
#include "game/core/scenes/ISceneManager.h"
#include "game/core/windows/WindowManager.h"
#include "game/devtools/DeveloperControlPanelButtonItem.h"
#include "game/devtools/DeveloperControlPanelContainerItem.h"
#include "game/devtools/DeveloperControlPanelDropDownItem.h"
#include "game/devtools/DeveloperControlPanelInputField.h"
#include "game/devtools/DeveloperController.h"
#include "game/devtools/EnumNames.h"
#include "game/devtools/LogConsole.h"
#include "game/level/GameSceneBackground.h"
#include "game/level/LevelMaster.h"
#include "game/mechanisms/Chest.h"
#include "game/minigames/WindowMinigames.h"
#include "game/profile/Player.h"
#include "game/profile/ProfilerController.h"
#include "game/profile/data/GameSettingsData.h"
#include "game/profile/data/HeavenData.h"
#include "game/profile/data/Level.h"
#include "game/profile/data/ProviderManager.h"
#include "game/profile/data/StageData.h"
#include "game/services/Services.h"
#include "game/services/ads/AdsManager.h"

namespace {

using Button = DeveloperControlPanelButtonItem;
using Items = std::vector<DeveloperControlPanelItem*>;

// Draws made for one press of H. Empty draws are left out of the tally, so the logged counts add
// up to this number at most.
constexpr int DropDraws = 400;

// Without a scene manager the request is dropped silently.
void LoadScene(const std::string& scene) {
    if (ISceneManager* scenes = Provided<ISceneManager>::Instance()) scenes->LoadScene(scene);
}

/// The player the sections change; none before the profile is loaded.
Core::Profile::Player* Player() { return ProfilerController::Current(); }

// Asked for at each press instead of being kept, so a button made before the game root exists
// works once it does.
IAdvertisementService* AdService() {
    IGameRoot* root = Provided<IGameRoot>::Instance();
    return root ? root->Services().AdvertisementService() : nullptr;
}

// The fields and drop-downs here need no change handler, because a button beside them reads their
// value when it is pressed.
void IgnoreText(std::string) {}
void IgnoreIndex(int) {}

}  // namespace

// Turns "0,01" and "0.01" alike into 0.01. Grouped digits fail: "1.234,5" becomes "1.234.5",
// parsing stops at the second point and the result is empty. Callers must test the result before
// using it.
std::optional<float> DeveloperControllerMainPanel::ReadDecimal(const std::string& text) {
    std::string number = text;
    // from_chars takes only a point as the decimal separator, whatever the locale, so a comma has
    // to be replaced first.
    std::replace(number.begin(), number.end(), ',', '.');
    float value = 0;
    const char* end = number.data() + number.size();
    const auto [stop, error] = std::from_chars(number.data(), end, value);
    // from_chars succeeds on a valid beginning, so "12abc" would give 12 without the check that
    // parsing reached the end. Leading spaces, a leading plus sign and values out of float's range
    // are reported through the error code.
    if (number.empty() || error != std::errc() || stop != end) {
        engine::Log::Error("Developer panel: \"" + text + "\" is not a decimal number");
        return std::nullopt;
    }
    return value;
}

std::string DeveloperControllerMainPanel::ScreenshotName() {
    // The number is not padded, so 7 gives "7.png", and a name can come up again in a later call.
    return std::to_string(engine::Random::Range(0, 10000)) + ".png";
}

// The console is kept even while the toggle is off, so that a later call of Fill finds it.
void DeveloperControllerMainPanel::Initialize(DeveloperController* developerController) {
    _controller.Reset(developerController);
    if (developerController && developerController->IsConsoleToggle()) Fill();
}

// The buttons are made first, with no container, and only then taken into a column, so
// CreateVerticalScroll has to follow them.
void DeveloperControllerMainPanel::Fill() {
    DeveloperController* console = _controller.Get();
    if (!console) return;
    console->EnableDisableStats(true);
    // Handlers hold this Ref and test it at the press, rather than a bare `this`, because the
    // buttons belong to the console's columns and not to this panel.
    const engine::Ref<DeveloperControllerMainPanel> self(this);
    // Makes a button that calls the given section method with the button itself. The method passes
    // it on as the source of its column, which supplies the header's label and the column's place.
    auto section = [&](void (DeveloperControllerMainPanel::*open)(Button*), const char* label) {
        return console->AddButton(
            [self, open](Button* button) {
                if (self) (self.Get()->*open)(button);
            },
            label);
    };
    Items root = {
        section(&DeveloperControllerMainPanel::ShowAbSettings, "Ab Settings"),
        section(&DeveloperControllerMainPanel::SetAbSettings, "Set Ab Settings"),
        section(&DeveloperControllerMainPanel::Light, "Light"),
        section(&DeveloperControllerMainPanel::Leagues, "Leagues"),
        section(&DeveloperControllerMainPanel::ShowLogConsole, "Log Console"),
        section(&DeveloperControllerMainPanel::Performance, "Perfomance"),
        section(&DeveloperControllerMainPanel::StagesLevels, "Stages/Levels"),
        section(&DeveloperControllerMainPanel::ChangeBackground, "Backgrounds"),
        section(&DeveloperControllerMainPanel::ChangeFruitColor, "Fruit Color"),
        section(&DeveloperControllerMainPanel::Ads, "Ads"),
        section(&DeveloperControllerMainPanel::Profile, "Profile"),
        section(&DeveloperControllerMainPanel::MiteHunt, "MiteHunt"),
        console->AddButton(
            [self] {
                // This lambda takes no argument, which selects the AddButton overload for plain
                // actions; ShowMiniGames opens no column and so needs no source button.
                if (self) self->ShowMiniGames();
            },
            std::string("MiniGames")),
    };
    // The null source marks the root column, whose header therefore reads "Default".
    console->CreateVerticalScroll(nullptr, root);
    // Has to come after the column is created, otherwise the layout pass would not include it.
    console->Rebuild();
}

// The rows are a snapshot taken when the section opens; a value that changes later shows only
// after the section is pressed again.
void DeveloperControllerMainPanel::ShowAbSettings(Button* button) {
    DeveloperController* console = _controller.Get();
    if (!console) return;
    Items rows;
    const auto& values = Manager<ProviderManager>::Instance()->Data().SettingsData().RemoveSettings().Values;
    for (const auto& entry : values)
        rows.push_back(
            console->AddControlItem("[" + ToString(entry.Type) + "]=[" + std::to_string(entry.Value) + "]", nullptr));
    console->CreateVerticalScroll(button, rows);
}

// The two fields serve both ways: "Get Light Info" writes into them, and "Set Light Info" reads
// the first one back.
void DeveloperControllerMainPanel::Light(Button* button) {
    DeveloperController* console = _controller.Get();
    if (!console) return;
    DeveloperControlPanelInputField* intensity = console->AddInputField(IgnoreText, "0", nullptr);
    DeveloperControlPanelInputField* count = console->AddInputField(IgnoreText, "0", nullptr);
    // The handlers keep Refs because the fields sit in a column that another section's press can
    // replace.
    const engine::Ref<DeveloperControlPanelInputField> intensityRef(intensity), countRef(count);
    Items items = {intensity, count};
    items.push_back(console->AddButton(
        [intensityRef, countRef](Button*) {
            const std::vector<engine::Light*> lights = engine::FindObjectsOfType<engine::Light>();
            if (lights.empty()) return;
            // to_string writes an intensity of 0.5 as "0.500000", with the locale's separator.
            // ReadDecimal accepts either separator, so a fetched value can be set again unedited.
            if (intensityRef) intensityRef->SetText(std::to_string(lights.front()->Intensity()));
            // The first text stands for two lights or more, the second for exactly one, since an
            // empty list has already returned.
            if (countRef) countRef->SetText(lights.size() > 1 ? "TWO LIGHT !" : "1 Light source");
        },
        std::string("Get Light Info")));
    items.push_back(console->AddButton(
        [intensityRef](Button*) {
            // Changes a single light even when the scene has several. The checks come before the
            // parsing, so without a light a bad text is not logged.
            auto* light = engine::FindObjectOfType<engine::Light>();
            if (!light || !intensityRef) return;
            if (const auto value = ReadDecimal(intensityRef->GetText())) light->SetIntensity(*value);
        },
        std::string("Set Light Info")));
    console->CreateVerticalScroll(button, items);
}

// The two "Rating 100" buttons change the rating alone; "Calculate Rating" is the separate step
// that "Add League" and "Lower League" already include.
void DeveloperControllerMainPanel::Leagues(Button* button) {
    DeveloperController* console = _controller.Get();
    if (!console) return;
    using Snake = Core::Profile::MiniGameSnake;
    // Wraps an action so that the player is fetched at the press and the action is skipped while
    // no profile is loaded. `console` is used only while the button is being made and is not
    // captured by the stored handler.
    auto act = [console](const char* label, std::function<void(Snake&, Core::Profile::Player&)> action) {
        return console->AddButton(
            [action = std::move(action)](Button*) {
                if (Core::Profile::Player* player = Player()) action(player->MiniGames.MiniGameSnake, *player);
            },
            std::string(label));
    };
    // Sets a timer to its full capacity; a type for which the player has no timer is passed over.
    auto fill = [](Core::Profile::Player& player, TimerType type) {
        if (const auto timer = player.TimerCounter.GetTimer(type)) timer->SetCapacityToMax();
    };
    Items items = {
        act("Add League",
            [](Snake& snake, Core::Profile::Player&) {
                // The points go in before the calculation, which would otherwise work from the old
                // rating.
                snake.AddRating(100000);
                snake.CalculateRating(true);
            }),
        act("Lower League",
            [](Snake& snake, Core::Profile::Player&) {
                snake.AddRating(-100000);
                // The bots move after the player's loss and before the calculation, so that its
                // result takes in both changes.
                snake.MoveBotsByRatings(0.5f, true);
                snake.CalculateRating(true);
            }),
        act("Reset Timer",
            [fill](Snake& snake, Core::Profile::Player& player) {
                // Besides the snake's own timer and tries, this button also fills the daily mite
                // hunt timer, which MiteHunt's column does not offer.
                fill(player, TimerType::LevelSnake);
                snake.ReSetTry();
                fill(player, TimerType::LevelDailyMiteHunt);
            }),
        act("Move bots 0.1", [](Snake& snake, Core::Profile::Player&) { snake.MoveBotsByRatings(0.1f, true); }),
        act("Move bots 1", [](Snake& snake, Core::Profile::Player&) { snake.MoveBotsByRatings(1, true); }),
        act("Calculate Rating", [](Snake& snake, Core::Profile::Player&) { snake.CalculateRating(true); }),
        act("Add Rating 100", [](Snake& snake, Core::Profile::Player&) { snake.AddRating(100); }),
        act("Remove Rating 100", [](Snake& snake, Core::Profile::Player&) { snake.AddRating(-100); }),
    };
    console->CreateVerticalScroll(button, items);
}

// Takes the button only to fit the section signature; no column is created, so the open ones stay
// as they are.
void DeveloperControllerMainPanel::ShowLogConsole(Button*) { LogConsole::ShowOrCreate(); }

void DeveloperControllerMainPanel::Performance(Button* button) {
    DeveloperController* console = _controller.Get();
    if (!console) return;
    // The starting text uses a comma, which ReadDecimal reads as 0.01.
    DeveloperControlPanelInputField* step = console->AddInputField(IgnoreText, "0,01", nullptr);
    const engine::Ref<DeveloperControlPanelInputField> stepRef(step);
    Items items = {step, console->AddButton(
                             [stepRef](Button*) {
                                 if (!stepRef) return;
                                 const auto value = ReadDecimal(stepRef->GetText());
                                 if (!value) return;
                                 // A physics step must be positive, so zero and negative entries
                                 // fall back to 0.01: "0,02" sets 0.02, while "0" and "-1" both
                                 // set 0.01.
                                 engine::Time::SetFixedDeltaTime(*value > 0 ? *value : 0.01f);
                                 // Logs the step read back from Time, so the line shows the value
                                 // in force and not the typed one.
                                 engine::Log::Info("Set phys " + std::to_string(engine::Time::FixedDeltaTime()));
                             },
                             std::string("Set"))};
    console->CreateVerticalScroll(button, items);
}

void DeveloperControllerMainPanel::StagesLevels(Button* button) {
    DeveloperController* console = _controller.Get();
    if (!console) return;
    std::vector<std::string> levels;
    // The list holds scene names, which lets "Start Level" load the chosen text directly. Null
    // levels are skipped.
    for (const auto& level : Manager<ProviderManager>::Instance()->Data().StageData().GetAllLevels())
        if (level) levels.push_back(level->SceneName());
    DeveloperControlPanelDropDownItem* choice = console->AddDropDown(IgnoreIndex, "Stages Levels", levels, nullptr);
    const engine::Ref<DeveloperControlPanelDropDownItem> choiceRef(choice);
    // Label and scene are separate because they can differ: "Test 3" loads the scene "test 3". The
    // name is moved into the handler, which outlives this call.
    auto load = [console](const char* label, std::string scene) {
        return console->AddButton([scene = std::move(scene)](Button*) { LoadScene(scene); }, std::string(label));
    };
    Items items = {
        choice,
        console->AddButton(
            [](Button*) {
                if (Core::Profile::Player* player = Player()) player->NewYearEvent.SetReady();
            },
            std::string("Skip events timer")),
        load("Test", "Test"),
        load("Test 3", "test 3"),
        console->AddButton(
            [choiceRef](Button*) {
                // The choice is read at the press, so the last selection counts.
                if (choiceRef) LoadScene(choiceRef->GetStringValue());
            },
            std::string("Start Level")),
        console->AddButton(
            [](Button*) {
                // Works only in a scene with a level master; elsewhere the press has no effect.
                if (LevelMaster* master = engine::FindObjectOfType<LevelMaster>()) master->NextLevel();
            },
            std::string("Next Level")),
        load("Home", "Home"),
        load("Heaven", "Heaven"),
        load("Hell", "Hell"),
        load("Snake", "Snake"),
        console->AddButton(
            [](Button*) {
                // The size is set before the camera's Init, so that Init runs with the new size
                // already in place.
                engine::DeviceFacts::SetScreenSize(1080, 1350);
                if (CameraSystem* camera = engine::FindObjectOfType<CameraSystem>()) camera->Init();
            },
            std::string("Set resolution 1080x1350")),
    };
    console->CreateVerticalScroll(button, items);
}

void DeveloperControllerMainPanel::ChangeBackground(Button* button) {
    DeveloperController* console = _controller.Get();
    if (!console) return;
    std::vector<std::string> skins;
    // The names are string views, while AddDropDown takes strings, hence the explicit copy of
    // each.
    for (std::string_view name : SceneBackgroundTypeNames) skins.emplace_back(name);
    Items items = {
        console->AddButton(
            [](Button*) {
                if (GameSceneBackground* background = engine::FindObjectOfType<GameSceneBackground>()) {
                    background->Hide(true);
                    background->SetBackgroundColor({0, 1, 0, 1});
                }
            },
            std::string("Set Green background")),
        console->AddDropDown(IgnoreIndex, "Background Skin", skins, nullptr),
        console->AddButton([](Button*) {}, std::string("Change Skin")),
    };
    console->CreateVerticalScroll(button, items);
}

// The buttons take two routes: `service` goes through the advertisement service of the game root,
// `facade` through the AdsManager instance. Either can be absent while the other works, so each
// wrapper checks its own.
void DeveloperControllerMainPanel::Ads(Button* button) {
    DeveloperController* console = _controller.Get();
    if (!console) return;
    auto service = [console](const char* label, std::function<void(IAdvertisementService&)> action) {
        return console->AddButton(
            [action = std::move(action)](Button*) {
                if (IAdvertisementService* ads = AdService()) action(*ads);
            },
            std::string(label));
    };
    auto facade = [console](const char* label, std::function<void(AdsManager&)> action) {
        return console->AddButton(
            [action = std::move(action)](Button*) {
                if (AdsManager* ads = AdsManager::instance.Get()) action(*ads);
            },
            std::string(label));
    };
    Items items = {
        service("Disable Ads", [](IAdvertisementService& ads) { ads.EnableAds(false); }),
        service("Enable Ads", [](IAdvertisementService& ads) { ads.EnableAds(true); }),
        facade("Show banner", [](AdsManager& ads) { ads.ShowBaner("000"); }),
        facade("Hide banner", [](AdsManager& ads) { ads.HideBanner(); }),
        service("Show Inter", [](IAdvertisementService& ads) { ads.ShowInterstitialVideo(AdSource::None, nullptr); }),
        facade("Show Reward", [](AdsManager& ads) { ads.ShowRewardVideo("000", nullptr); }),
    };
    console->CreateVerticalScroll(button, items);
}

void DeveloperControllerMainPanel::Profile(Button* button) {
    DeveloperController* console = _controller.Get();
    if (!console) return;
    using PlayerAction = std::function<void(Core::Profile::Player&)>;
    // The counterpart of the wrapper in Leagues for actions that need only the player; it too
    // fetches the player at the press.
    auto act = [console](const char* label, PlayerAction action) {
        return console->AddButton(
            [action = std::move(action)](Button*) {
                if (Core::Profile::Player* player = Player()) action(*player);
            },
            std::string(label));
    };
    Items items = {
        act("Add 1000 gold", [](Core::Profile::Player& p) { p.Wallet.Add(WalletCurrencyType::Gold, 1000); }),
        act("Add 1000 gems", [](Core::Profile::Player& p) { p.Wallet.Add(WalletCurrencyType::Gem, 1000); }),
        act("Remove 1000 gems", [](Core::Profile::Player& p) { p.Wallet.Remove(WalletCurrencyType::Gem, 1000); }),
        act("Remove 1000 gold", [](Core::Profile::Player& p) { p.Wallet.Remove(WalletCurrencyType::Gold, 1000); }),
        act("Add hell exp 1", [](Core::Profile::Player& p) { p.Hell.AddExp(1); }),
        act("Add hell exp 10", [](Core::Profile::Player& p) { p.Hell.AddExp(10); }),
        act("Add Heaven exp 1", [](Core::Profile::Player& p) { p.Heaven.AddExp(1); }),
        act("Add Heaven exp 10", [](Core::Profile::Player& p) { p.Heaven.AddExp(10); }),
        act("Add Butterfly",
            [](Core::Profile::Player& p) {
                // Adds one of every butterfly listed in the game data, so each further press adds
                // another full set. Null entries are skipped.
                for (const auto& butterfly : Manager<ProviderManager>::Instance()->Data().HeavenData().Butterfly())
                    if (butterfly) p.Heaven.AddButterfly(butterfly, 1);
            }),
        act("Complete Tutor", [](Core::Profile::Player& p) { p.Tutorial.ForceComplete(); }),
        act("Notification",
            [](Core::Profile::Player&) {
                // Uses the game root's services and not the profile, yet `act` still requires a
                // loaded player before it gets here.
                if (IGameRoot* root = Provided<IGameRoot>::Instance())
                    root->Services().LocalPushNotificationsService().Push("asdas", "Now", std::chrono::seconds(10), "");
            }),
    };
    console->CreateVerticalScroll(button, items);
}

// The fields start with sample numbers, not with the hand's present values, and nothing is applied
// until the button is pressed.
void DeveloperControllerMainPanel::MiteHunt(Button* button) {
    DeveloperController* console = _controller.Get();
    if (!console) return;
    DeveloperControlPanelInputField* force = console->AddInputField(IgnoreText, "500", nullptr);
    DeveloperControlPanelInputField* drag = console->AddInputField(IgnoreText, "12", nullptr);
    const engine::Ref<DeveloperControlPanelInputField> forceRef(force), dragRef(drag);
    Items items = {force, drag,
                   console->AddButton(
                       [forceRef, dragRef](Button*) {
                           GameSceneHand* hand = engine::FindObjectOfType<GameSceneHand>(true);
                           if (!hand || !forceRef || !dragRef) return;
                           // Both texts are parsed before either result is tested, so two bad
                           // entries are both logged. The hand is changed only when both are
                           // numbers, never with one of them.
                           const auto speed = ReadDecimal(forceRef->GetText());
                           const auto resistance = ReadDecimal(dragRef->GetText());
                           if (speed && resistance) hand->SetEditor(*speed, *resistance);
                       },
                       std::string("Sett hand speed"))};
    console->CreateVerticalScroll(button, items);
}

void DeveloperControllerMainPanel::ShowMiniGames() {
    if (WindowManager* windows = Manager<WindowManager>::Instance()) windows->Show<WindowMinigames>();
}

// The keys react to release, so holding one down does not repeat its action. Outside debug runs
// none of them is read.
void DeveloperControllerMainPanel::Update() {
    if (!IGameRoot::IsDebug) return;
    if (engine::Input::GetKeyUp(engine::KeyCode::T)) engine::ScreenCapture::CaptureScreenshot(ScreenshotName());
    if (engine::Input::GetKeyUp(engine::KeyCode::A))
        for (GameSceneWorm* worm : engine::FindObjectsOfType<GameSceneWorm>()) worm->DeTouchStatic();
    if (engine::Input::GetKeyUp(engine::KeyCode::Q)) {
        // The level is completed only when no chest is found, so in a scene with a chest Q never
        // ends the level.
        if (Chest* chest = engine::FindObjectOfType<Chest>()) chest->Open();
        else if (LevelMaster* master = engine::FindObjectOfType<LevelMaster>()) master->CompleteLevel(nullptr, true, 0);
    }
    if (engine::Input::GetKeyUp(engine::KeyCode::H)) {
        Core::Profile::Player* player = Player();
        // Leaves Update altogether, so a key handled below this block would be dead on that frame
        // while no profile is loaded.
        if (!player) return;
        std::vector<std::pair<ButterflyType, int>> drawn;
        for (int i = 0; i < DropDraws; ++i) {
            // Calls the profile's own GetDrop, so the tally reflects this player's state. With 30
            // empty draws out of 400 the counts add up to 370.
            const auto drop = player->Heaven.GetDrop();
            if (!drop) continue;
            // A linear search in a vector keeps the types in the order of their first draw, which
            // is also the order of the log.
            auto found = std::find_if(drawn.begin(), drawn.end(), [&](const auto& e) { return e.first == drop->Type; });
            if (found == drawn.end()) drawn.emplace_back(drop->Type, 1);
            else ++found->second;
        }
        std::string log = "Drops ";
        for (const auto& [type, count] : drawn) log += std::string("\n") + ToString(type) + "=" + std::to_string(count);
        engine::Log::Info(log);
    }
}

/*
 * Connects the in-level buttons and panels to the running level. The level start event supplies
 * the master, stage and level that the button handlers use later, and it also sets up the skip
 * countdown. The level end event stops that countdown and takes the buttons away. Panels are made
 * from templates on request and remembered by kind, so later requests get the same one until it is
 * destroyed.
 */
#include "game/level/display/GameSceneUi.h"

#include <exception>
#include <stdexcept>

#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "game/core/Paths.h"
#include "game/core/Provided.h"
#include "game/core/scenes/ISceneManager.h"
#include "game/core/utils/DelayedCallHandler.h"
#include "game/core/utils/Utils.h"
#include "game/core/windows/WindowManager.h"
#include "game/level/LevelEvents.h"
#include "game/level/LevelMaster.h"
#include "game/profile/Level.h"
#include "game/profile/data/ProviderManager.h"
#include "game/services/ads/AdsManager.h"
#include "game/ui/widgets/PulsingEffectObject.h"
#include "game/ui/windows/WindowSettings.h"

namespace {
using RemoteValue = GameSettingsData::GameRemoteSettings::ValuesTypes;

constexpr float PulseAgainDelay = 10.0f;
constexpr float SkipSlideSeconds = 1.0f;

// Needs the ProviderManager to exist already, since its pointer is used without a test.
bool IsGlobalBuild() {
    return Manager<ProviderManager>::Instance()->Data().SettingsData().BuildType() == BuildType::Global;
}
}  // namespace

void GameSceneUi::Awake() {
    // Stays hidden until OnLevelStart knows the level's type.
    SetActive(_againButton.Get(), false);
    _subscriber.Subscribe(EventHandler<LevelStartEvent>::Bind<&GameSceneUi::OnLevelStart>(this));
    _subscriber.Subscribe(EventHandler<LevelEndEvent>::Bind<&GameSceneUi::OnLevelEnd>(this));
    RefreshCamera();
}

void GameSceneUi::Start() {
    RefreshCamera();
    // Whatever the level: in a daily level the restart button pulses unseen.
    DelayedCallHandler::Call(this, PulseAgainDelay, [this] { PulseAgainButton(); });
}

void GameSceneUi::RefreshCamera() {
    if (engine::Canvas* canvas = _canvas.Get()) Utils::RefreshCanvasCamera(*canvas);
}

void GameSceneUi::PulseAgainButton() {
    if (PulsingEffectObject* pulse = _againPulsing.Get()) pulse->Play();
    if (engine::GameObject* particle = _againParticle.Get()) particle->SetActive(true);
}

// A null part is skipped, so a display may leave some of its buttons unlinked.
void GameSceneUi::SetActive(engine::Component* part, bool active) {
    if (part) part->GetGameObject().SetActive(active);
}

void GameSceneUi::OnLevelStart(const LevelStartEvent& e) {
    _master = e.Master;
    _stage = e.Stage;
    _level = e.Level;
    _skipTimerWork = IsGlobalBuild();
    if (_level && _level->Static) {
        const LevelType type = _level->Static->LevelType();
        // The skip button is offered in usual and bonus levels of the global build. Other levels
        // that are not daily still run the countdown routine, but it idles because this flag is
        // false.
        _skipTimerWork = (type == LevelType::Usual || type == LevelType::Bonus) && IsGlobalBuild();
        SetActive(_againButton.Get(), type != LevelType::Daily);
        if (type != LevelType::Daily) StartRoutine(SkipCountdown());
    }
    // Setting the timer after StartRoutine is fine, because the routine first reads it after
    // waiting a second.
    _skipButtonTimer = static_cast<float>(Manager<ProviderManager>::Instance()->RemoteValue(RemoteValue::SkipTimer));
    SetActive(_settingsButton.Get(), true);
}

// Each turn lasts 1.5 seconds and takes 1 off the timer. A timer of 2 drops at 1 and 2.5 seconds,
// and the button can appear at 4. If no rewarded video is ready then, the test repeats each turn
// until one is. The loop has no exit of its own; once the flag is cleared it keeps turning without
// effect.
engine::Routine GameSceneUi::SkipCountdown() {
    for (;;) {
        co_await engine::WaitForSeconds(1.0f);
        if (_skipTimerWork) {
            if (_skipButtonTimer > 0) {
                _skipButtonTimer -= 1;
            } else if (AdsManager* ads = AdsManager::instance.Get(); ads && ads->IsRewardReady()) {
                ShowSkipButton();
                _skipTimerWork = false;
            }
        }
        co_await engine::WaitForSeconds(0.5f);
    }
}

void GameSceneUi::OnLevelEnd(const LevelEndEvent&) {
    // Cleared before the button slides out, so that the routine, still running, does not bring it
    // back.
    _skipTimerWork = false;
    HideSkipButton();
    SetActive(_settingsButton.Get(), false);
    SetActive(_againButton.Get(), false);
}

void GameSceneUi::ShowSkipButton() {
    engine::RectTransform* button = _skipButton.Get();
    if (!button) return;
    button->GetGameObject().SetActive(true);
    // The hidden place is x = 0, and the shown one lies a full scaled width to the left: a width
    // of 200 at scale 0.5 gives -100.
    const float shown = -(button->Size().x * button->LocalScale().x);
    engine::Tweens::AnchorPosX(*button, shown, SkipSlideSeconds)
        .OnComplete([target = engine::Ref<engine::RectTransform>(button)] {
            if (engine::RectTransform* slid = target.Get()) slid->GetGameObject().SetActive(true);
        });
}

void GameSceneUi::HideSkipButton() {
    engine::RectTransform* button = _skipButton.Get();
    if (!button) return;
    // The button is switched off when the slide ends, not before, so that it stays visible on its
    // way out.
    engine::Tweens::AnchorPosX(*button, 0, SkipSlideSeconds)
        .OnComplete([target = engine::Ref<engine::RectTransform>(button)] {
            if (engine::RectTransform* slid = target.Get()) slid->GetGameObject().SetActive(false);
        });
}

void GameSceneUi::OnClickRestart() { Provided<ISceneManager>::Instance()->LoadGameScene(_stage, _level); }

void GameSceneUi::OnClickSettings() {
    WindowSettings* window = Manager<WindowManager>::Instance()->TryShow<WindowSettings>();
    if (!window) return;
    const engine::Ref<GameSceneUi> self(this);
    // Daily levels, and levels without static data, give the settings window an empty restart
    // action. The explicit std::function below is needed because a lambda and nullptr have no
    // common type for the conditional.
    const bool canRestart = _level && _level->Static && _level->Static->LevelType() != LevelType::Daily;
    window->Init(
        [self] {
            if (GameSceneUi* ui = self.Get()) ui->OnClickHome();
        },
        canRestart ? std::function<void()>([self] {
            if (GameSceneUi* ui = self.Get()) ui->OnClickRestart();
        })
                   : nullptr);
}

void GameSceneUi::OnClickSkip() {
    if (LevelMaster* master = _master.Get()) master->ClickSkip();
}

void GameSceneUi::OnClickHome() {
    // The cover goes up first, so that it is already there when the master begins to leave.
    SetFade();
    if (LevelMaster* master = _master.Get()) master->Home();
}

void GameSceneUi::SetFade() {
    if (engine::GameObject* fade = _fade.Get()) fade->SetActive(true);
}

void GameSceneUi::Show() {
    if (engine::GameObject* root = _root.Get()) root->SetActive(true);
}

void GameSceneUi::Hide() {
    if (engine::GameObject* root = _root.Get()) root->SetActive(false);
}

engine::Vector3 GameSceneUi::GetWorldToScreenPoint(const engine::Vector3& worldPoint) const {
    const engine::Canvas* canvas = _canvas.Get();
    // Without a canvas the point comes back unchanged, still in scene coordinates.
    return canvas ? Utils::WorldToUISpace(*canvas, worldPoint) : worldPoint;
}

// Builds the template path from the kind's name, so MiteCounter leads to
// "GameSceneUiEquipmentMiteCounterPrefab". The panelOf function looks up the class the caller
// asked for, which lets this body stay outside the header's template. Failures are thrown and
// caught here, so that they share one log line and one null result.
GameSceneUiEquipment* GameSceneUi::MakeEquipment(GameSceneUiEquipmentType type, PanelOf panelOf) {
    const std::string path =
        Paths::ResourcesPrefabsScenesGameScene + "GameSceneUiEquipment" + ToString(type) + "Prefab";
    try {
        engine::GameObject* object = engine::Instantiate(path, _equipmentsContainer.Get());
        if (!object) throw std::runtime_error("the panel destroyed itself while waking");
        GameSceneUiEquipment* panel = panelOf(*object);
        if (!panel) {
            // Removes the unusable object at once, so that it does not stay in the container.
            engine::DestroyImmediate(object);
            throw std::runtime_error("the template holds no panel of the class asked for");
        }
        // Replaces a stale entry whose panel has since been destroyed.
        _equipments[type] = panel;
        // Comes after Instantiate, so a panel cannot count on Ui() in its own Awake.
        panel->Init(this);
        return panel;
    } catch (const std::exception& error) {
        engine::Log::Error(path + ":" + error.what());
        return nullptr;
    }
}

void GameSceneUi::DestroyEquipment(GameSceneUiEquipmentType type) {
    auto found = _equipments.find(type);
    if (found == _equipments.end()) return;
    if (GameSceneUiEquipment* panel = found->second.Get()) engine::Destroy(&panel->GetGameObject());
    // The entry goes at once, even if its panel was already gone, so the next request builds a new
    // panel.
    _equipments.erase(found);
}

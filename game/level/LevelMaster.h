#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/serial/ComponentTypes.h"
#include "game/core/events/EventsSubscriber.h"
#include "game/profile/data/GameLevelMasterSettings.h"

namespace Core::Profile {
class Stage;
class Level;
}  // namespace Core::Profile
class CameraSystem;
class GameSceneUi;
class Goal;
class IAdvertisementService;
class LevelController;
struct CurrencyChangeEvent;
enum class AdSource : int;
enum class AdType : int;

/// The one master of a puzzle level scene. It learns which stage and level of the profile the
/// scene plays, makes the in-level display and starts the level in five bus events one frame
/// apart (prepare, controller initialise, create goals, pre-start, start), so that controllers,
/// goals and level objects set themselves up in that order; then come the level-start extras
/// (an interstitial, a mini-game announcement, shop offers). It ends the level exactly once
/// and leads on by level type, and it offers the player's exits: home, restart and skip.
class LevelMaster : public engine::Behaviour {
public:
    const std::shared_ptr<Core::Profile::Stage>& Stage() const { return _stage; }
    const std::shared_ptr<Core::Profile::Level>& Level() const { return _level; }
    /// Gold the wallet gained since the master was created.
    long long Gold() const { return _gold; }
    /// Set once the start event is out.
    bool IsInitialized() const { return _isInitialized; }
    bool IsLevelCompleted() const { return _isLevelCompleted; }
    /// The scene's own settings, else the data's defaults.
    const GameLevelMasterSettings* Settings() const;
    CameraSystem* Camera() const { return _camera.Get(); }
    GameSceneUi* Ui() const { return _ui.Get(); }

    /// The scene loader's call, before the start routine reaches its set-up step.
    void SetStageAndLevel(std::shared_ptr<Core::Profile::Stage> stage, std::shared_ptr<Core::Profile::Level> level);

    // Controllers.
    /// False (logged) for a controller registered already.
    bool AddController(LevelController* controller);
    /// The first registered controller that is a T, or null.
    template <class T>
    T* GetController() const {
        for (const auto& controller : _controllers)
            if (T* found = dynamic_cast<T*>(controller.Get())) return found;
        return nullptr;
    }
    /// A new scene object named after T, carrying a T.
    template <class T>
    T* CreateController();

    // Goals.
    void SetGoal(std::shared_ptr<Goal> goal);
    /// Wins the level once every registered goal is complete; the argument is not consulted.
    void SetCompleteGoal(const std::shared_ptr<Goal>& goal);
    /// The extra whole seconds the completion waits after the completion event.
    void AddDelay(int seconds) { _completeDelay = static_cast<float>(seconds); }
    void Hide();

    // The end and the exits.
    /// Ends the level once; later calls do nothing. `onEnd` (may be empty) runs at the very end
    /// of the completion; `delay` real seconds pass before the completion event.
    void CompleteLevel(std::function<void()> onEnd, bool win, float delay);
    void NextLevel();
    /// During play a completion without a win, then "Home"; after the completion "Home" at once.
    void Home();
    /// The stage again from its first level.
    void Restart();
    /// The level-complete window's way out: the judgement scene, else "Home".
    void ToJudgment();
    /// Offers a rewarded video whose reward wins the level.
    void ClickSkip();

    template <class V>
    void Fields(V& v) {
        v("_settings", _settings);
        v("_camera", _camera);
    }

    void Update() override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine StartLevel();
    engine::Routine CheckConnection(float time);
    engine::Routine LevelCompleteCor(std::function<void()> onEnd, float delay);
    /// Set-up of the start: display, stage and level, ad decision; false when the routine ends.
    bool SetUpLevel(bool& showAdsNow);
    engine::Routine StartInterstitial();
    void ShowMiniGameAnnouncement();
    engine::Routine ShowOffers();
    engine::Routine CompleteInterstitial();
    engine::Routine LeaveEventStage();
    void ShowBonusCompletion();
    void ShowLevelCompleted();
    void OnCurrencyChange(const CurrencyChangeEvent& e);
    void OnVideoCompleted(AdSource source, AdType type, bool shown);
    void RemoveVideoHandler();
    bool IsLevelOf(std::initializer_list<int> types) const;
    static IAdvertisementService* AdService();

    std::shared_ptr<GameLevelMasterSettings> _settings;
    engine::Ref<CameraSystem> _camera;
    std::shared_ptr<Core::Profile::Stage> _stage;
    std::shared_ptr<Core::Profile::Level> _level;
    long long _gold = 0;
    bool _isInitialized = false;
    std::vector<std::shared_ptr<Goal>> _goals;
    engine::Ref<GameSceneUi> _ui;
    bool _isLevelCompleted = false;
    bool _isWin = false;
    EventsSubscriber<LevelMaster> _subscriber{this};
    std::vector<engine::Ref<LevelController>> _controllers;
    bool _canShowAds = false;
    float _completeDelay = 0;
    /// The skip's handler on the ad service's video-completed event; 0 when none.
    int _videoListener = 0;
};

template <class T>
T* LevelMaster::CreateController() {
    const engine::ComponentType* type = engine::ComponentTypes::Find(typeid(T));
    return engine::GameObject::Create(type ? type->Name : engine::ReadableTypeName(typeid(T)))
        ->template AddComponent<T>();
}

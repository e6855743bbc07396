#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/core/events/EventsSubscriber.h"

namespace Core::Profile {
class Stage;
class Level;
}  // namespace Core::Profile
class GameSceneUi;
class LevelMaster;
struct LevelPrepareEvent;
struct LevelControllerInitializeEvent;
struct LevelStartEvent;
struct LevelPreStartEvent;
struct LevelCompleteEvent;
struct LevelEndEvent;

/// A scene component that takes part in a level's life: it registers with the level master
/// when the level is prepared and is then told of every later step of the start, of the
/// completion and of the end. A subclass overrides the hooks it needs. A controller that finds
/// itself registered already withdraws from the level.
class LevelController : public engine::Behaviour {
public:
    LevelMaster* Master() const { return _master.Get(); }

    /// For a controller made after the prepare step: takes part as if the prepare event had
    /// reached it; nothing when it has a master already.
    void ManualSetup(LevelMaster* master, GameSceneUi* ui, std::shared_ptr<Core::Profile::Stage> stage,
                     std::shared_ptr<Core::Profile::Level> level);

protected:
    /// After the controller's subscriptions were dropped at its destruction.
    virtual void _OnDestroy() {}
    /// At creation, once the level events are subscribed.
    virtual void OnAwake() {}
    virtual void OnLevelEnd(const LevelEndEvent&) {}
    virtual void OnLevelComplete(const LevelCompleteEvent&) {}
    virtual void OnStartLevel(const LevelStartEvent&) {}
    virtual void OnInitializeLevel(LevelMaster*) {}
    /// Only when the registration with the master succeeded.
    virtual void OnPrepareLevel(const LevelPrepareEvent&) {}
    virtual void OnLevelPreStart(LevelMaster*, GameSceneUi*) {}

    void Awake() override;
    void OnDestroy() override;

    engine::Ref<LevelMaster> _master;
    /// Subclasses publish through it too, so a destroyed controller publishes nothing.
    EventsSubscriber<LevelController> _subscriber{this};

private:
    void OnPrepare(const LevelPrepareEvent& e);
    void OnInitialize(const LevelControllerInitializeEvent& e);
    void OnStart(const LevelStartEvent& e) { OnStartLevel(e); }
    void OnPreStart(const LevelPreStartEvent& e);
    void OnComplete(const LevelCompleteEvent& e) { OnLevelComplete(e); }
    void OnEnd(const LevelEndEvent& e) { OnLevelEnd(e); }
};

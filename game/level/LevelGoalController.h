#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/core/events/EventsSubscriber.h"

namespace Core::Profile {
class Stage;
class Level;
}  // namespace Core::Profile
class LevelMaster;
struct LevelPrepareEvent;

/// A scene component that creates one level goal when the goals are created and tells the
/// master whenever it completes. Not a level controller: it hears the bus itself and does not
/// register with the master.
class LevelGoalController : public engine::Behaviour {
public:
    virtual bool IsComplete() const = 0;
    void Complete() { _isCompleted = true; }

protected:
    void Awake() override;
    void OnDestroy() override;

    /// Subscribes the goal's own triggers; the prepare and goal-creation events are taken.
    virtual void SubscribeTriggers() {}
    virtual void OnPrepare(const LevelPrepareEvent& e);
    /// Runs only with a master; without one "No master " is logged.
    virtual void CreateGoal() = 0;
    /// Registers the goal and reports it whenever it completes.
    void SetGoal(const std::shared_ptr<class Goal>& goal);
    void ReportIfComplete(const std::shared_ptr<class Goal>& goal);
    static std::string SceneName();

    std::shared_ptr<Core::Profile::Stage> _stage;
    std::shared_ptr<Core::Profile::Level> _level;
    bool _isCompleted = false;
    engine::Ref<LevelMaster> _master;
    EventsSubscriber<LevelGoalController> _subscriber{this};

private:
    void OnPrepareEvent(const LevelPrepareEvent& e) { OnPrepare(e); }
    void OnCreateGoals(const struct LevelCreateGoalsEvent& e);
};

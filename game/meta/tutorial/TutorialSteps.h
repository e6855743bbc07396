#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "game/core/tutorial/TutorialStep.h"
#include "game/core/windows/WindowManager.h"
#include "game/meta/heaven/WindowHeaven.h"
#include "game/meta/hell/WindowHell.h"
#include "game/meta/judgement/WindowJudgment.h"
#include "game/meta/tutorial/WindowTutorialStepAssistants.h"

namespace Core::Profile {
class Stage;
class Worm;
}  // namespace Core::Profile
struct AddWormsEvent;

/// What the four steps share: ready while incomplete and their scene window is open, the
/// window handlers while incomplete, their assistant shown over the scene window and closed
/// for good at completion.
template <class Scene, class AssistantWindow>
class SceneTutorialStep : public TutorialStep {
public:
    void CheckReady() override {
        if (!IsComplete() && SceneWindow()) SetReady();
    }
    void OnReady() override { ShowAssistant(); }
    void Subscribe() override { SubscribeWindows(); }
    void Unsubscribe() override { UnsubscribeWindows(); }
    void OnComplete() override {
        Unsubscribe();
        if (Manager<WindowManager>::IsExist())
            Manager<WindowManager>::Instance()->template Close<AssistantWindow>(true, true);
    }
    WindowTutorialStepAssistant* Assistant() const override { return _assistant.Get(); }
    bool IsAssistantShowing() const override {
        const AssistantWindow* assistant = _assistant.Get();
        return assistant && assistant->IsActive && assistant->ShowWithOther;
    }

protected:
    using TutorialStep::TutorialStep;

    bool IsSceneWindow(const WindowBase& window) const override {
        return dynamic_cast<const Scene*>(&window) != nullptr;
    }
    static Scene* SceneWindow() {
        return Manager<WindowManager>::IsExist() ? Manager<WindowManager>::Instance()->template Get<Scene>() : nullptr;
    }
    /// Over the open scene window only; null when it is gone or the assistant cannot be made.
    AssistantWindow* ShowAssistant() {
        if (!SceneWindow()) return nullptr;
        auto* assistant = Manager<WindowManager>::Instance()->template TryShow<AssistantWindow>();
        if (!assistant) return nullptr;
        _assistant = assistant;
        assistant->Initialize(shared_from_this());
        return assistant;
    }

private:
    engine::Ref<AssistantWindow> _assistant;
};

/// The hell scene's step: its assistant shows how to build and harvest the saw.
class TutorialStepHell : public SceneTutorialStep<WindowHell, WindowTutorialStepHellAssistant> {
public:
    static constexpr const char* _buildingId = "hell_building_saw_1";

    explicit TutorialStepHell(bool isComplete) : SceneTutorialStep(TutorialStepsType::Hell, isComplete) {}

    /// Skips the step when the building is missing or the player owns a hell building; pays
    /// for the building when the wallet cannot.
    bool CheckStart() override;
    void OnReady() override;

    /// The owned saw's gold is ready at once.
    void CompleteBuildingTimer();
    void HarvestBuilding();
};

/// The judgement scene's step.
class TutorialStepJudgement : public SceneTutorialStep<WindowJudgment, WindowTutorialStepJudgementAssistant> {
public:
    explicit TutorialStepJudgement(bool isComplete) : SceneTutorialStep(TutorialStepsType::Judgement, isComplete) {}

    /// Waits without a current stage and level; gives a stage of at most one worm two more.
    bool CheckStart() override;
};

/// The heaven scene's step: its assistant shows how to build the third heaven building.
class TutorialStepHeaven : public SceneTutorialStep<WindowHeaven, WindowTutorialStepHeavenAssistant> {
public:
    static constexpr const char* _buildingId = "heaven_building_3";

    explicit TutorialStepHeaven(bool isComplete) : SceneTutorialStep(TutorialStepsType::Heaven, isComplete) {}

    bool CheckStart() override;
    void OnReady() override;
};

/// The wanted posters' step, after the judgement step. It also keeps a stage's first wanted
/// worm out of the first three judged.
class TutorialStepWanted : public SceneTutorialStep<WindowJudgment, WindowTutorialStepWantedAssistant> {
public:
    explicit TutorialStepWanted(bool isComplete) : SceneTutorialStep(TutorialStepsType::Wanted, isComplete) {}
    ~TutorialStepWanted() override;

    void CheckReady() override;
    void Subscribe() override;
    void Unsubscribe() override;

    /// Moves the stage's first wanted worm, when among the first three of more than three, to
    /// the fourth place.
    void AddWorm(const std::shared_ptr<Core::Profile::Stage>& stage, const std::shared_ptr<Core::Profile::Worm>& worm);

private:
    void OnAddWorms(const AddWormsEvent& e);

    bool _wormsSubscribed = false;
};

#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/ui/tutorial/WindowTutorialStepAssistant.h"

namespace Data {
class HeavenBuilding;
class HellBuilding;
}  // namespace Data

// The four assistants as the steps open them: each finds its scene window; the heaven, hell and
// judgement ones begin once welcomed (their template's welcome animation or button binds it).

/// The heaven and hell assistants: each walks the player through building its building.
template <class Building>
class WindowTutorialStepBuildingAssistant : public WindowTutorialStepAssistant {
public:
    void SetBuilding(std::shared_ptr<Building> building) { _building = std::move(building); }
    const std::shared_ptr<Building>& GetBuilding() const { return _building; }
    void CompleteWelcome() {
        _isWelcome = true;
        Initialize(Id);
    }

protected:
    bool IsWelcomed() const override { return _isWelcome; }

private:
    std::shared_ptr<Building> _building;
    bool _isWelcome = false;
};

class WindowTutorialStepHellAssistant : public WindowTutorialStepBuildingAssistant<Data::HellBuilding> {
protected:
    WindowBase* FindHome() const override;
};

class WindowTutorialStepHeavenAssistant : public WindowTutorialStepBuildingAssistant<Data::HeavenBuilding> {
protected:
    WindowBase* FindHome() const override;
};

/// Teaches the two verdicts: it sends the first worm to hell and the second to heaven for the
/// player, then completes the judgement step.
class WindowTutorialStepJudgementAssistant : public WindowTutorialStepAssistant {
public:
    void WelcomeComplete() {
        isWelcome = true;
        Initialize(Id);
    }
    void Initialize(std::shared_ptr<TutorialStep> step) override;
    void CompleteCurrentStep() override { Initialize(Id); }

    void OnClickContunue();
    void OnClickBubble2();
    void OnClickBubble3();
    int Step() const { return _step; }

    template <class V>
    void Fields(V& v) {
        WindowTutorialStepAssistant::Fields(v);
        v("_bubble1", _bubble1);
        v("_bubble2", _bubble2);
        v("_bubble3", _bubble3);
        v("_welcome", _welcome);
    }

protected:
    WindowBase* FindHome() const override;
    bool IsWelcomed() const override { return isWelcome; }
    void ShowBubbles() override;
    void HideBubbles() override;
    void OnWindowOpened(WindowBase& window) override;
    void OnWindowClosed(WindowBase& window) override;

private:
    engine::Ref<engine::GameObject> _bubble1;
    engine::Ref<engine::GameObject> _bubble2;
    engine::Ref<engine::GameObject> _bubble3;
    /// The greeting whose tap welcomes the assistant; it goes once the bubbles begin.
    engine::Ref<engine::GameObject> _welcome;
    bool isWelcome = false;
};

/// Explains a wanted poster once its worm comes up for judgement, then completes the wanted step.
class WindowTutorialStepWantedAssistant : public WindowTutorialStepAssistant {
public:
    void Initialize(std::shared_ptr<TutorialStep> step) override;
    void OnClickBubble1();
    int Step() const { return _step; }

    template <class V>
    void Fields(V& v) {
        WindowTutorialStepAssistant::Fields(v);
        v("_bubble1", _bubble1);
    }

protected:
    WindowBase* FindHome() const override;
    void ShowBubbles() override;
    void HideBubbles() override;
    void OnWindowOpened(WindowBase& window) override;
    void OnWindowClosed(WindowBase& window) override;

public:
    void Update() override;

private:
    engine::Ref<engine::GameObject> _bubble1;
};

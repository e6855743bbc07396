#pragma once

#include <memory>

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

class WindowTutorialStepJudgementAssistant : public WindowTutorialStepAssistant {
public:
    void WelcomeComplete() {
        isWelcome = true;
        Initialize(Id);
    }
    void Initialize(std::shared_ptr<TutorialStep> step) override;

protected:
    WindowBase* FindHome() const override;
    bool IsWelcomed() const override { return isWelcome; }

private:
    bool isWelcome = false;
};

class WindowTutorialStepWantedAssistant : public WindowTutorialStepAssistant {
public:
    void Initialize(std::shared_ptr<TutorialStep> step) override;

protected:
    WindowBase* FindHome() const override;
};

#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/tutorial/IHeavenAssistantHome.h"
#include "game/ui/tutorial/IHellAssistantHome.h"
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

/// Walks the player through the hell scene: the build pulse, the building card of the tutorial
/// building's place, its purchase, its card again and its first gold. Reaches the scene's
/// windows through the hell window's assistant seam.
class WindowTutorialStepHellAssistant : public WindowTutorialStepBuildingAssistant<Data::HellBuilding> {
public:
    void OnClickBubble1();
    void OnClickBubble2();
    void OnClickBubble3();
    void OnClickBubble4();
    void OnClickBubble6();
    int Step() const { return _step; }
    engine::Transform* PointerBubble4Attach() const { return _pointerBubble4Attach.Get(); }

    template <class V>
    void Fields(V& v) {
        WindowTutorialStepAssistant::Fields(v);
        v("_bubble1", _bubble1);
        v("_bubble2", _bubble2);
        v("_bubble3", _bubble3);
        v("_bubble4", _bubble4);
        v("_bubble5", _bubble5);
        v("_bubble6", _bubble6);
        v("_pointerBubble3", _pointerBubble3);
        v("_pointerBubble4", _pointerBubble4);
        v("_pointerBubble3Attach", _pointerBubble3Attach);
    }

    void Update() override;

protected:
    WindowBase* FindHome() const override;
    void ShowBubbles() override;
    void HideBubbles() override;
    void OnWindowOpened(WindowBase& window) override;
    void OnWindowClosed(WindowBase& window) override;

private:
    IHellAssistantHome* Home() const;
    void BringToTop();
    /// The building card of the tutorial building's place; false when it cannot open.
    bool OpenBuildingWindow();

    engine::Ref<engine::RectTransform> _bubble1;
    engine::Ref<engine::RectTransform> _bubble2;
    engine::Ref<engine::RectTransform> _bubble3;
    engine::Ref<engine::RectTransform> _bubble4;
    engine::Ref<engine::RectTransform> _bubble5;
    engine::Ref<engine::RectTransform> _bubble6;
    engine::Ref<engine::RectTransform> _pointerBubble3;
    engine::Ref<engine::RectTransform> _pointerBubble4;
    engine::Ref<engine::RectTransform> _pointerBubble3Attach;
    engine::Ref<engine::Transform> _pointerBubble4Attach;
};

/// Walks the player through the heaven scene: the collection, build mode, the shop of the
/// tutorial building's place, and the building given for free. Reaches the scene's windows
/// through the heaven window's assistant seam.
class WindowTutorialStepHeavenAssistant : public WindowTutorialStepBuildingAssistant<Data::HeavenBuilding> {
public:
    void OnClickBubble1();
    void OnClickBubble2();
    void OnClickBubble3();
    void OnClickBubble4();
    void OnClickBubble5();
    int Step() const { return _step; }
    engine::RectTransform* PointerBubble3Attach() const { return _pointerBubble3Attach.Get(); }
    engine::RectTransform* PointerBubble4Attach() const { return _pointerBubble4Attach.Get(); }

    template <class V>
    void Fields(V& v) {
        WindowTutorialStepAssistant::Fields(v);
        v("_bubble1", _bubble1);
        v("_bubble2", _bubble2);
        v("_bubble3", _bubble3);
        v("_bubble4", _bubble4);
        v("_bubble5", _bubble5);
        v("_pointerBubble3", _pointerBubble3);
        v("_pointerBubble4", _pointerBubble4);
    }

    void Update() override;

protected:
    WindowBase* FindHome() const override;
    void ShowBubbles() override;
    void HideBubbles() override;
    void OnWindowOpened(WindowBase& window) override;
    void OnWindowClosed(WindowBase& window) override;

private:
    IHeavenAssistantHome* Home() const;
    void BringToTop();

    engine::Ref<engine::RectTransform> _bubble1;
    engine::Ref<engine::RectTransform> _bubble2;
    engine::Ref<engine::RectTransform> _bubble3;
    engine::Ref<engine::RectTransform> _bubble4;
    engine::Ref<engine::RectTransform> _bubble5;
    engine::Ref<engine::RectTransform> _pointerBubble3;
    engine::Ref<engine::RectTransform> _pointerBubble4;
    engine::Ref<engine::RectTransform> _pointerBubble3Attach;
    engine::Ref<engine::RectTransform> _pointerBubble4Attach;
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

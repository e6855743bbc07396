/*
 * Declares the window as both a WindowBase and an IHeavenAssistantHome, so helpers that know just
 * the interface can switch build mode, open the shop or fetch controls to point at. Scene
 * references come in through Fields, the master through Init, and both are held as Refs that may
 * be empty, so the accessors can return null. Build mode, the lock bubble's end time, the resize
 * routine and the two subscription flags are the state that its methods share.
 */
#pragma once

#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Vector2.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/windows/WindowBase.h"
#include "game/meta/heaven/WindowHeavenBuildingOverview.h"
#include "game/ui/tutorial/IHeavenAssistantHome.h"
#include "game/ui/widgets/FillRectTransformUi.h"
#include "game/ui/widgets/PulsingEffectObject.h"

class HeavenLevelMaster;
struct HeavenLevelUpEvent;
struct TutorialStepCompleteEvent;

/// The heaven scene's window: the heaven level, the arrows between the circles, the build mode
/// with one overview bubble per build place, the collection, play and home buttons.
class WindowHeaven : public WindowBase, public IHeavenAssistantHome {
public:
    // Target for the frame's min offset in build mode; the max offset gets the negated value, 300.
    // Leaving build mode returns both to 0.
    static constexpr engine::Vector2 BuildFrame{-300, -300};
    static constexpr float SizeUpTime = 1.0f;
    // Seconds of game time before an opened lock bubble closes by itself.
    static constexpr float LockBubbleTime = 2.0f;

    /// Build mode is on.
    bool IsBuildingActivate = false;

    ~WindowHeaven() override;

    // Must run before the circle arrows can do anything, because ChangeCircle reaches the circles
    // only through this master.
    void Init(HeavenLevelMaster* master);
    // Touches the start button alone; the end button keeps its state.
    void ShowBuildButton();
    // Hides both buttons but does not leave build mode.
    void HideBuildButtons();
    /// Runs OnClickBuild only when build mode differs from `on`.
    void ActivateBuilding(bool on) override;
    /// The first overview bubble, whatever the index; none without bubbles.
    engine::RectTransform* GetItem(int index) const override;
    PulsingEffectObject* CollectionButtonPulsing() const override { return _collectionButtonPulsing.Get(); }
    PulsingEffectObject* BuildStartButtonPulsing() const override { return _buildStartButtonPulsing.Get(); }
    HeavenLevelMaster* Master() const { return _master.Get(); }
    engine::Transform* BubbleContainer() const { return _boubleContainer.Get(); }

    void OnClickPlay();
    void OnClickHome();
    void OnClickCollection();
    void OnClickBuild();
    void OnClickNextCircle();
    void OnClickNextCircleLockArrow();
    void OnClickPrevCircle();

    // Tells which kind a given window is, without asking whether it is open; IsOpen answers that.
    Window KindOf(const WindowBase& window) const override;
    bool IsOpen(Window kind) const override;
    void ShowCollection() override { OnClickCollection(); }
    void ShowShop(int place, const engine::Vector3& uiPosition) override;
    engine::RectTransform* ShopItem(int index) const override;

    // The strings are the keys the visitor sees, so they have to stay in step with the stored data
    // even if a member is renamed.
    template <class V>
    void Fields(V& v) {
        v("_window", _window);
        v("_buildStartButton", _buildStartButton);
        v("_buildEndButton", _buildEndButton);
        v("_levelBar", _levelBar);
        v("_titleLevel", _titleLevel);
        v("_fill", _fill);
        v("_boubleContainer", _boubleContainer);
        v("_buildingOverview", _buildingOverview);
        v("_circleButtons", _circleButtons);
        v("_buttonNext", _buttonNext);
        v("_buttonNextOpen", _buttonNextOpen);
        v("_buttonNextLock", _buttonNextLock);
        v("_buttonNextLockBubble", _buttonNextLockBubble);
        v("_buttonNextLockTitle", _buttonNextLockTitle);
        v("_buttonPrev", _buttonPrev);
        v("_collectionButtonPulsing", _collectionButtonPulsing);
        v("_buildStartButtonPulsing", _buildStartButtonPulsing);
    }

    void Start() override;
    void Update() override;

private:
    void InitArrows();
    void OnTutorialCompleted(const TutorialStepCompleteEvent& e);
    void OnHeavenLevelUp(const HeavenLevelUpEvent& e);
    void StartSizeUp(engine::Vector2 to);
    engine::Routine SizeUp(engine::Vector2 to, float time);
    void ShowBubbles(bool on);
    // Takes a step, +1 or -1, rather than a circle index.
    void ChangeCircle(int delta);

    engine::Ref<engine::RectTransform> _window;
    engine::Ref<engine::GameObject> _buildStartButton;
    engine::Ref<engine::GameObject> _buildEndButton;
    engine::Ref<engine::GameObject> _levelBar;
    engine::Ref<engine::Text> _titleLevel;
    engine::Ref<FillRectTransformUi> _fill;
    // Parent of the overview bubbles. Init empties it, so anything else placed in it is lost as
    // well.
    engine::Ref<engine::Transform> _boubleContainer;
    engine::TemplateRef _buildingOverview;
    engine::Ref<engine::GameObject> _circleButtons;
    engine::Ref<engine::GameObject> _buttonNext;
    engine::Ref<engine::GameObject> _buttonNextOpen;
    engine::Ref<engine::GameObject> _buttonNextLock;
    engine::Ref<engine::GameObject> _buttonNextLockBubble;
    engine::Ref<engine::Text> _buttonNextLockTitle;
    engine::Ref<engine::GameObject> _buttonPrev;
    engine::Ref<PulsingEffectObject> _collectionButtonPulsing;
    engine::Ref<PulsingEffectObject> _buildStartButtonPulsing;

    // Set by Init, not by Fields.
    engine::Ref<HeavenLevelMaster> _master;
    // Game time at which the lock bubble closes, not a countdown.
    float _lockBubbleTimer = 0;
    // Kept so that a new resize can stop the one still running.
    engine::RoutineHandle _sizeUp;
    bool _levelUpSubscribed = false;
    // True while the tutorial handler is on the bus; it goes back to false once the heaven step is
    // complete.
    bool _tutorialSubscribed = false;
};

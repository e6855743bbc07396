#pragma once

#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Vector3.h"
#include "engine/ui/Text.h"
#include "game/core/windows/WindowBase.h"
#include "game/profile/WalletCurrencyType.h"
#include "game/ui/tutorial/IHellAssistantHome.h"
#include "game/ui/widgets/CurrencyPanel.h"
#include "game/ui/widgets/FillRectTransformUi.h"
#include "game/ui/widgets/PulsingEffectObject.h"

class HellLevelMaster;
class WindowHellBuildingOverview;
struct HellLevelUpEvent;
struct TutorialStepCompleteEvent;
namespace Scenes::HellScene {
class HellBuilding;
}

/// The hell scene's window: an overlay over every build place, the hell level, the arrows
/// between the circles, the build mode, home and play, and the wallet that collected gold
/// flies into.
class WindowHell : public WindowBase, public IHellAssistantHome {
public:
    static constexpr float LockBubbleTime = 2.0f;
    /// The displayed hell level at which the second circle opens.
    static constexpr int SecondCircleLevel = 6;

    /// Build mode is on.
    bool IsBuildingActivate = false;

    ~WindowHell() override;

    void Init(HellLevelMaster* master);
    /// After a purchase: leaves build mode and refreshes every overlay.
    void Build(Scenes::HellScene::HellBuilding* view);
    /// A gold flight from that canvas point to the wallet.
    void SpawnFly(WalletCurrencyType type, const engine::Vector3& uiPosition, int count);
    /// Runs OnClickBuild only when build mode differs from `on`.
    void ActivateBuilding(bool on);
    void InitArrows();
    /// The opening layout: every overlay's build pointer, no butterflies, no build buttons.
    void ShowBuildingUI();

    void OnClickBuild();
    void OnClickNextCircle();
    void OnClickPrevCircle();
    void OnClickNextCircleLockArrow();
    void OnClickHome();
    void OnClickPlay();

    HellLevelMaster* Master() const { return _master.Get(); }
    engine::Transform* OverviewContainer() const { return _overviewContainer.Get(); }
    std::vector<WindowHellBuildingOverview*> Overviews() const;

    Window KindOf(const WindowBase& window) const override;
    PulsingEffectObject* BuildStartButtonPulsing() const override { return _buildStartButtonPulsing.Get(); }
    bool HasMaster() const override { return _master.Get() != nullptr; }
    engine::Transform* BuildingCenter(int buildingType) const override;
    bool HasBuildingView(const Data::HellBuilding& building) const override;
    bool ShowBuildingCard(int buildingType) override;
    void CloseBuildingCard() override;

    template <class V>
    void Fields(V& v) {
        v("_buildStartButton", _buildStartButton);
        v("_buildEndButton", _buildEndButton);
        v("_circleButtons", _circleButtons);
        v("_buttonNext", _buttonNext);
        v("_buttonNextOpen", _buttonNextOpen);
        v("_buttonNextLock", _buttonNextLock);
        v("_buttonNextLockBubble", _buttonNextLockBubble);
        v("_buttonNextLockTitle", _buttonNextLockTitle);
        v("_buttonPrev", _buttonPrev);
        v("_levelBar", _levelBar);
        v("_titleLevel", _titleLevel);
        v("_fill", _fill);
        v("_overviewContainer", _overviewContainer);
        v("_bubblesContainer", _bubblesContainer);
        v("_hellBuildingOverview", _hellBuildingOverview);
        v("_currencyPanel", _currencyPanel);
        v("_buildStartButtonPulsing", _buildStartButtonPulsing);
    }

    void Start() override;
    void Update() override;

private:
    void OnHellLevelUp(const HellLevelUpEvent& e);
    void OnTutorialCompleted(const TutorialStepCompleteEvent& e);
    void ShowBuildPointers(bool show);
    void ShowSideArrows();

    engine::Ref<engine::GameObject> _buildStartButton;
    engine::Ref<engine::GameObject> _buildEndButton;
    engine::Ref<engine::GameObject> _circleButtons;
    engine::Ref<engine::GameObject> _buttonNext;
    engine::Ref<engine::GameObject> _buttonNextOpen;
    engine::Ref<engine::GameObject> _buttonNextLock;
    engine::Ref<engine::GameObject> _buttonNextLockBubble;
    engine::Ref<engine::Text> _buttonNextLockTitle;
    engine::Ref<engine::GameObject> _buttonPrev;
    engine::Ref<engine::GameObject> _levelBar;
    engine::Ref<engine::Text> _titleLevel;
    engine::Ref<FillRectTransformUi> _fill;
    engine::Ref<engine::Transform> _overviewContainer;
    engine::Ref<engine::Transform> _bubblesContainer;
    engine::TemplateRef _hellBuildingOverview;
    engine::Ref<CurrencyPanel> _currencyPanel;
    engine::Ref<PulsingEffectObject> _buildStartButtonPulsing;

    engine::Ref<HellLevelMaster> _master;
    float _lockBubbleTimer = 0;
    int _shownLevel = -1;
    bool _levelUpSubscribed = false;
    bool _tutorialSubscribed = false;
};

#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Vector3.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ads/AdSource.h"
#include "game/core/ads/AdType.h"
#include "game/meta/hell/HellBuildingArea.h"
#include "game/ui/widgets/NotificationDot.h"
#include "game/ui/windows/VideoCompletedListener.h"

class WindowHell;
struct SecondsTickEvent;

/// The overlay of the hell window over one build place. It follows the place on screen and
/// shows its state: empty (locked or open for building), under construction with a countdown
/// and a skip by video, finished and waiting to be opened, or built, with a harvest bubble
/// while gold is ready.
class WindowHellBuildingOverview : public engine::Behaviour {
public:
    static constexpr long long SkipBuildSeconds = 99999;

    ~WindowHellBuildingOverview() override;

    /// Keeps the place and the window, moves the bubble under `bubbleParent`, then refreshes.
    void Init(const HellBuildingArea::BuildPlace* place, WindowHell* hell, engine::Transform* bubbleParent);
    void RefreshBuilding();
    void ShowBuildPointer(bool show);
    void ShowBubble(bool show);
    void RefreshLock();
    /// The place holds a view whose owned building is built.
    bool IsBuildingBuild() const;
    bool IsBuildLock() const { return _buildLock; }
    /// The place, while its area lives.
    HellBuildingArea::BuildPlace* BuildPlace() const;

    void OnClickBuild();
    void OnClickBuilding();
    void OnClickBubble();
    void OnClickOpen();
    void OnClickSkipBuild();
    void OnTick(const SecondsTickEvent& e);
    /// Skips the construction for a finished SkipBuilding video; nothing attaches it.
    void OnCompletedSkipBuild(AdSource source, AdType type, bool shown);

    engine::GameObject* Bubble() const { return _bubble.Get(); }
    engine::GameObject* BuildPointer() const { return _buildPointer.Get(); }
    engine::GameObject* BuildPointerButton() const { return _buildPointerButton.Get(); }

    template <class V>
    void Fields(V& v) {
        v("_root", _root);
        v("_buildingProcess", _buildingProcess);
        v("_completedBuilding", _completedBuilding);
        v("_unCompletedBuilding", _unCompletedBuilding);
        v("_buildTimer", _buildTimer);
        v("_buildFill", _buildFill);
        v("_hasBuild", _hasBuild);
        v("_bubbleOffset", _bubbleOffset);
        v("_bubble", _bubble);
        v("_buildingButton", _buildingButton);
        v("_noBuild", _noBuild);
        v("_buildPointer", _buildPointer);
        v("_buildPointerButton", _buildPointerButton);
        v("_buildPointerLock", _buildPointerLock);
        v("_buildPointerUnLock", _buildPointerUnLock);
        v("_buildPointerLockTitle", _buildPointerLockTitle);
        v("_notificationDot", _notificationDot);
    }

    void Update() override;

private:
    Scenes::HellScene::HellBuilding* View() const;
    void SubscribeTick();
    void UnsubscribeTick();
    void SkipBuild();

    engine::Ref<engine::GameObject> _root;
    engine::Ref<engine::Transform> _buildingProcess;
    engine::Ref<engine::GameObject> _completedBuilding;
    engine::Ref<engine::GameObject> _unCompletedBuilding;
    engine::Ref<engine::Text> _buildTimer;
    engine::Ref<engine::Image> _buildFill;
    engine::Ref<engine::GameObject> _hasBuild;
    engine::Vector3 _bubbleOffset;
    engine::Ref<engine::GameObject> _bubble;
    engine::Ref<engine::GameObject> _buildingButton;
    engine::Ref<engine::GameObject> _noBuild;
    engine::Ref<engine::GameObject> _buildPointer;
    engine::Ref<engine::GameObject> _buildPointerButton;
    engine::Ref<engine::GameObject> _buildPointerLock;
    engine::Ref<engine::GameObject> _buildPointerUnLock;
    engine::Ref<engine::Text> _buildPointerLockTitle;
    engine::Ref<NotificationDotExtendedBooleanListItem> _notificationDot;

    engine::Ref<HellBuildingArea> _area;
    int _placeIndex = -1;
    engine::Ref<WindowHell> _hell;
    bool _buildLock = false;
    bool _tickSubscribed = false;
    VideoCompletedListener _skipVideo;
};

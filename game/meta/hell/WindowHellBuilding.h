#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "game/core/ads/AdSource.h"
#include "game/core/ads/AdType.h"
#include "game/core/windows/WindowBase.h"
#include "game/meta/hell/HellBuilding.h"
#include "game/meta/hell/PreviewBuilding.h"
#include "game/meta/hell/WindowHellBuildingStarts.h"
#include "game/meta/hell/WindowHellShopItem.h"
#include "game/ui/windows/VideoCompletedListener.h"

/// The card of one hell build place: a close-up camera on it, the building to buy or upgrade
/// there, the stars of the one standing there, the time until its gold, and one button that
/// collects the gold or brings it 30 minutes nearer for a rewarded video.
class WindowHellBuilding : public WindowBase {
public:
    static constexpr int SpeedUpSeconds = 1800;

    void Initialize(Scenes::HellScene::HellBuilding* build, int buildPlaceType, PreviewBuilding* prevBuilding);
    void InitShopItem(int buildPlaceType);
    void HideShowUIElements(bool shown);
    void OnClickSpeedUp();
    void OnClickBuy(WindowHellShopItem& row, const std::shared_ptr<Data::HellBuilding>& building);
    /// Only lets go of the event: the reward callback grants the speed-up, once.
    void OnVideoCompleted(AdSource source, AdType type, bool shown);
    void OnClose() override;
    void OnDestroy() override;

    WindowHellShopItem* HellShopItem() const { return _windowHellShop.Get(); }
    WindowHellBuildingStarts* Stars() const { return _stars.Get(); }
    bool IsListeningToVideos() const { return _videoCompleted.IsListening(); }

    template <class V>
    void Fields(V& v) {
        v("_camera", _camera);
        v("_timerTitle", _timerTitle);
        v("_buttonTitle", _buttonTitle);
        v("_adsIcon", _adsIcon);
        v("_stars", _stars);
        v("_windowHellShop", _windowHellShop);
        v("_rewardBlock", _rewardBlock);
    }

    void Update() override;

private:
    void SpeedUp();

    engine::Ref<engine::Camera> _camera;
    engine::Ref<engine::Text> _timerTitle;
    engine::Ref<engine::Text> _buttonTitle;
    engine::Ref<engine::GameObject> _adsIcon;
    engine::Ref<WindowHellBuildingStarts> _stars;
    engine::Ref<WindowHellShopItem> _windowHellShop;
    engine::Ref<engine::GameObject> _rewardBlock;
    engine::Ref<PreviewBuilding> _prevBuilding;
    engine::Ref<Scenes::HellScene::HellBuilding> _build;
    VideoCompletedListener _videoCompleted;
    long long _shownTimeLeft = -1;
};

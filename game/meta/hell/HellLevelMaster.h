#pragma once

#include <memory>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/core/events/EventsSubscriber.h"
#include "game/meta/heaven/HeavenButterflySpriteRender.h"
#include "game/meta/hell/HellBuildingArea.h"

struct HellCreateBuildEvent;
struct HellRemoveBuildEvent;
struct HellBuildCompleteEvent;

/// The master of the scene "Hell": stands the owned buildings on their places, slides between
/// the circles of hell, lets the funny butterflies carry gold after the stored pause, catches
/// them under the pointer for that gold, and follows the profile's building events.
class HellLevelMaster : public engine::Behaviour {
public:
    static constexpr float CircleDistance = 22.0f;
    static constexpr float CircleSlideTime = 0.5f;
    static constexpr int VisibleButterflies = 6;
    static constexpr float CatchRadius = 2.0f;
    /// A corner swap needs more spawned butterflies than this and this long a flight.
    static constexpr int SwapMinimum = 7;
    static constexpr float SwapAfter = 20.0f;

    /// The circle shown, or being slid into view.
    int CurrentCircle = 0;

    HellBuildingArea* GetHellBuildingArea() const { return _buildingArea.Get(); }
    int CircleCount() const { return static_cast<int>(_circles.size()); }
    const std::vector<engine::Ref<HeavenButterflySpriteRender>>& Butterflies() const { return _butterflyList; }
    HeavenButterflySpriteRender* Catched() const { return _catchedButterfly.Get(); }
    bool IsHidden() const { return _hide; }
    int ButterflyGoldCount() const { return _butterflyGoldCount; }
    int ButterflyGoldCooldown() const { return _butterflyGoldCooldown; }

    /// An index out of range changes nothing.
    void ShowCircle(int i, bool instant);
    /// Hides every butterfly, or shows the first six that may show.
    void HideShowButterfly(bool hide);
    /// The centre of the view on the first place of that type, or none.
    engine::Transform* GetBuilding(int buildingType) const;
    /// Spawns the funny butterflies and gives every spawned one its gold.
    void InvokeLateSetGoldButterfly();
    /// Brings back the hidden butterflies whose gold pause is over.
    void CheckButterfly();
    void OnFaceCorner(HeavenButterflySpriteRender& b);
    void OnRelease(HeavenButterflySpriteRender& b);
    void OnGetGold(engine::Transform& node, int gold);

    template <class V>
    void Fields(V& v) {
        v("_butterflyGoldCooldown", _butterflyGoldCooldown);
        v("_butterflyGoldCount", _butterflyGoldCount);
        v("_buildingArea", _buildingArea);
        v("_shineEffectPrefab", _shineEffectPrefab);
        v("_circles", _circles);
        v("_butterflyContainer", _butterflyContainer);
    }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnBuild(const HellCreateBuildEvent& e);
    void OnRemove(const HellRemoveBuildEvent& e);
    void OnBuildCompleted(const HellBuildCompleteEvent& e);
    void Grow(Scenes::HellScene::HellBuilding& view);
    void PlanGoldButterflies();

    int _butterflyGoldCooldown = 60;
    int _butterflyGoldCount = 10;
    engine::Ref<HellBuildingArea> _buildingArea;
    engine::TemplateRef _shineEffectPrefab;
    std::vector<engine::Ref<engine::GameObject>> _circles;
    engine::Ref<engine::Transform> _butterflyContainer;

    std::unique_ptr<EventsSubscriber<HellLevelMaster>> _subscriber;
    std::vector<engine::Ref<HeavenButterflySpriteRender>> _butterflyList;
    engine::Ref<HeavenButterflySpriteRender> _catchedButterfly;
    bool _hide = false;
};

#pragma once

#include <memory>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/core/events/EventsSubscriber.h"
#include "game/meta/heaven/HeavenBuildingArea.h"
#include "game/meta/heaven/HeavenButterflySpriteRender.h"

struct HeavenCreateBuildEvent;
struct HeavenRemoveBuildEvent;
namespace Core::Profile {
class Butterfly;
}

/// The master of the scene "Heaven": stands the equipped buildings on their places, lets every
/// owned butterfly fly (six visible at a time), slides between the circles of heaven, catches,
/// drags and lets go of butterflies under the pointer, and follows the profile's building events.
class HeavenLevelMaster : public engine::Behaviour {
public:
    static constexpr float CircleDistance = 13.0f;
    static constexpr float CircleSlideTime = 0.5f;
    static constexpr int VisibleButterflies = 6;
    static constexpr float CatchRadius = 2.0f;
    /// A visible butterfly is swapped out only after this long a flight.
    static constexpr float SwapAfter = 20.0f;

    /// The circle shown, or being slid into view.
    int CurrentCircle = 0;

    HeavenBuildingArea* BuildingArea() const { return _buildingArea.Get(); }
    int CircleCount() const { return static_cast<int>(_circles.size()); }
    const std::vector<engine::Ref<HeavenButterflySpriteRender>>& Butterflies() const { return _butterflyList; }
    HeavenButterflySpriteRender* Catched() const { return _catchedButterfly.Get(); }
    bool IsHidden() const { return _hide; }

    /// An index out of range changes nothing.
    void ShowCircle(int i, bool instant);
    /// Hides every butterfly, or shows the first six of the list again.
    void HideShowButterfly(bool hide);
    /// A butterfly touched a border: after 20 s of flight, with more than six, a hidden one takes
    /// its place.
    void OnFaceCorner(HeavenButterflySpriteRender& b);
    /// The centre of the building on that place, or none.
    engine::Transform* GetBuilding(int place) const;
    engine::Transform* GetBuildingPlace(int place) const;

    template <class V>
    void Fields(V& v) {
        v("_buildingArea", _buildingArea);
        v("_shineEffectPrefab", _shineEffectPrefab);
        v("_butterflyContainer", _butterflyContainer);
        v("_circles", _circles);
    }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    static std::vector<std::shared_ptr<Core::Profile::Butterfly>> UnseenButterflies();
    void SpawnButterflies();
    void ShowFirstFunny();
    void OnCreateBuild(const HeavenCreateBuildEvent& e);
    void OnRemoveBuild(const HeavenRemoveBuildEvent& e);

    engine::Ref<HeavenBuildingArea> _buildingArea;
    engine::TemplateRef _shineEffectPrefab;
    engine::Ref<engine::Transform> _butterflyContainer;
    std::vector<engine::Ref<engine::GameObject>> _circles;

    std::unique_ptr<EventsSubscriber<HeavenLevelMaster>> _subscriber;
    std::vector<engine::Ref<HeavenButterflySpriteRender>> _butterflyList;
    engine::Ref<HeavenButterflySpriteRender> _catchedButterfly;
    bool _hide = false;
};

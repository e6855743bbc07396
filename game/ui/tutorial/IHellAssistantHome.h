#pragma once

namespace engine {
class Transform;
}
namespace Data {
class HellBuilding;
}
class PulsingEffectObject;
class WindowBase;

/// What the hell assistant drives in the hell scene, through the scene's window: the build
/// pulse, the scene's building views and the building card.
class IHellAssistantHome {
public:
    /// The hell scene's windows the assistant tells apart.
    enum class Window { Other, Hell, Building };

    virtual ~IHellAssistantHome() = default;

    virtual Window KindOf(const WindowBase& window) const = 0;
    virtual PulsingEffectObject* BuildStartButtonPulsing() const = 0;
    /// The scene has its master.
    virtual bool HasMaster() const = 0;
    /// The centre of the view on the place of that building type, or none.
    virtual engine::Transform* BuildingCenter(int buildingType) const = 0;
    /// A view of the scene shows an owned building of that very record.
    virtual bool HasBuildingView(const Data::HellBuilding& building) const = 0;
    /// Shows the building card of the place of that type; false when no place hosts it.
    virtual bool ShowBuildingCard(int buildingType) = 0;
    virtual void CloseBuildingCard() = 0;
};

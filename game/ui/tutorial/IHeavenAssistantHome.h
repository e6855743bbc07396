#pragma once

#include "engine/core/math/Vector3.h"

namespace engine {
class RectTransform;
}
class PulsingEffectObject;
class WindowBase;

/// What the heaven assistant drives in the heaven scene, through the scene's window: its
/// overview bubbles, build mode and pulses, the collection and the shop.
class IHeavenAssistantHome {
public:
    /// The heaven scene's windows the assistant tells apart.
    enum class Window { Other, Heaven, CollectionNew, Collection, Shop };

    virtual ~IHeavenAssistantHome() = default;

    virtual Window KindOf(const WindowBase& window) const = 0;
    virtual bool IsOpen(Window kind) const = 0;
    /// The first overview bubble, or none.
    virtual engine::RectTransform* GetItem(int index) const = 0;
    virtual void ActivateBuilding(bool on) = 0;
    virtual PulsingEffectObject* CollectionButtonPulsing() const = 0;
    virtual PulsingEffectObject* BuildStartButtonPulsing() const = 0;
    /// Shows the collection, filled.
    virtual void ShowCollection() = 0;
    /// Shows the shop listing that place at that canvas position.
    virtual void ShowShop(int place, const engine::Vector3& uiPosition) = 0;
    /// That child of the open shop's list, or none.
    virtual engine::RectTransform* ShopItem(int index) const = 0;
};

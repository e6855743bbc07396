#pragma once

namespace engine {

/// Components that want the pointer's press on their own object's collider implement this.
/// The press is found by a ray from the main camera through the pointer (layer 2, "Ignore
/// Raycast", is not hit; triggers are). Only enabled behaviours on active objects hear it.
class IPointerColliderHandler {
public:
    virtual ~IPointerColliderHandler() = default;
    /// The pointer went down over the collider.
    virtual void OnMouseDown() {}
    /// Every later frame while that press is held, wherever the pointer is.
    virtual void OnMouseDrag() {}
    /// That press ended, wherever the pointer is.
    virtual void OnMouseUp() {}
    /// That press ended over the same collider (after OnMouseUp).
    virtual void OnMouseUpAsButton() {}
    /// The pointer came over the collider (pressed or not).
    virtual void OnMouseEnter() {}
    /// The pointer left the collider it was over.
    virtual void OnMouseExit() {}
};

}  // namespace engine

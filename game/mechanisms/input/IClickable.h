#pragma once

/// A level object that takes presses from the scene's clicker.
class IClickable {
public:
    virtual ~IClickable() = default;
    /// The pointer that pressed this object was released, or another object was pressed.
    virtual void TryUpClick() = 0;
    /// The pointer was pressed on this object.
    virtual void TryDownClick() = 0;
};

#pragma once

namespace engine {

/// What a UI element asks of the layout on one axis.
struct LayoutSizes {
    float Min = 0.0f;
    float Preferred = 0.0f;
    /// Share of the space left over (0: none).
    float Flexible = 0.0f;
};

/// A component that tells the layout how big it wants to be (texts, images, layout groups,
/// layout elements). Axis 0 is horizontal, 1 vertical; the vertical size is asked after the
/// horizontal layout was applied, so a text can wrap to its width.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual LayoutSizes GetLayoutSizes(int axis) const = 0;
    /// The highest priority on an object wins; equal ones take the largest sizes.
    virtual int LayoutPriority() const { return 0; }
};

}  // namespace engine

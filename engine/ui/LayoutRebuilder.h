#pragma once

namespace engine {

class Component;
class RectTransform;

/// Runs the layout of a UI subtree: sizes are gathered bottom-up and applied top-down, first
/// for widths, then for heights (so texts wrap to the widths they were given).
class LayoutRebuilder {
public:
    /// Lays out `root` and the layout groups and size fitters below it now.
    static void ForceRebuildLayoutImmediate(RectTransform& root);
    /// Asks for the layout that `rect` takes part in to be rebuilt before the next drawing.
    static void MarkLayoutForRebuild(RectTransform& rect);
    /// The same for the component's object, when it is laid out as a rectangle.
    static void MarkLayoutForRebuild(Component& component);
    /// Rebuilds every layout asked for (the canvas update calls it once per frame).
    static void RebuildPending();
};

}  // namespace engine

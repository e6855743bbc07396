#pragma once

/// The physics layers the level code assigns.
enum class LayerType {
    IgnoreRayCastUi = 2,
    Ui = 5,
    /// Draggable handlers.
    MouseLayer = 8,
    /// Contact sensors; they meet only each other.
    InteractionLayer = 11,
};

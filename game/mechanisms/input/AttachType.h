#pragma once

/// The kind of an attach place; `All` in an allow list means every kind.
enum class AttachType {
    All = 0,
    Weight = 1,
    Sphere = 2,
    WormSegment = 3,
    RopeSegment = 4,
    Chest = 5,
    Mite = 6,
    Switcher = 7,
    Fish = 8,
    Catch = 9,
    BowlingPin = 10,
    MouseDragger = 11,
};

/// The tag of an attacher; nothing depends on it.
enum class AttacherType { All = 0, Catch = 1, Hook = 2, Hand = 3 };

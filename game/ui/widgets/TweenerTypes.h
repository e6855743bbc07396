#pragma once

/// What a tween preset looks like; names the preset, nothing depends on it.
enum class TweenerType : int { ScaleUpAndDown = 0, BumpUp = 1 };

/// How long a tween preset plays.
enum class TweenerTimeType : int {
    /// Both phases once, then the end action.
    Duration = 0,
    /// The second phase again and again; the end action never runs.
    Loop = 1,
};

/// When a `TweenerUi` plays its preset.
enum class TweenerActivateType : int {
    /// At its first frame.
    Start = 0,
    /// Only when activated.
    Trigger = 1,
};

#pragma once

/// A level goal: a small counter that completes once and stays complete. The level is won
/// when every goal registered with its master is complete.
class Goal {
public:
    virtual ~Goal() = default;

    bool IsCompleted = false;

    /// Whether the goal's own condition holds now.
    virtual bool OnCheck() { return false; }
    void Check() {
        if (!IsCompleted && OnCheck()) IsCompleted = true;
    }
    void Complete() { IsCompleted = true; }
    bool IsComplete() const { return IsCompleted; }
};

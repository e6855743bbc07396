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

protected:
    /// Applies a change to the counters, then completes the goal when it was not complete and
    /// now holds; setting a target alone never re-checks.
    template <class F>
    void Change(F&& change) {
        const bool was = IsCompleted;
        change();
        if (!was && OnCheck()) IsCompleted = true;
    }
};

class BoolGoal : public Goal {
public:
    bool State = false;
    bool OnCheck() override { return State; }
    void SetState(bool state) {
        Change([&] { State = state; });
    }
};

class ChestGoal : public Goal {
public:
    int Chests = 0;
    int ChestOpened = 0;
    bool OnCheck() override { return ChestOpened >= Chests; }
    void AddChest(int n) {
        Change([&] { ChestOpened += n; });
    }
};

class MiteGoal : public Goal {
public:
    int Mites = 0;
    int MitesGot = 0;
    bool OnCheck() override { return MitesGot >= Mites; }
    void AddMites(int n) {
        Change([&] { MitesGot += n; });
    }
    void SetMitesCount(int count) { Mites = count; }
};

class TimeGoal : public Goal {
public:
    int Time = 0;
    int TimeLeft = 0;
    bool OnCheck() override { return TimeLeft >= Time; }
    void AddTime(int n) {
        Change([&] { TimeLeft += n; });
    }
    void SetTime(int count) { TimeLeft = count; }
};

class WormGoal : public Goal {
public:
    int Worms = 0;
    int WormsDeTouched = 0;
    bool OnCheck() override { return WormsDeTouched >= Worms; }
    void AddWorm(int n) {
        Change([&] { WormsDeTouched += n; });
    }
};

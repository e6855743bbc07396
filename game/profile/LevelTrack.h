#pragma once

#include <functional>

namespace Core::Profile {

/// The level, experience and circles that heaven and hell count alike: experience raises levels
/// one by one (each announced), and each level gained may open one more circle. Every change
/// saves the whole profile; the tables, announcements and circle rule are the subclass's.
class LevelTrack {
public:
    virtual ~LevelTrack() = default;

    /// 0-based.
    int Level = 0;
    /// Toward the next level; never below 0.
    int CurrentExp = 0;
    /// From 1 to MaxCircles.
    int Circles = 1;

    /// The start-up circle check.
    void Init() { AddCircle(); }
    /// At the last level clears the experience and saves.
    void Init(const std::function<void()>& update);
    void Save();

    int NextLevelExp() const { return CostOf(Level + 1); }
    bool IsLastLevel() const { return IsLast(Level); }
    float LevelPercent() const { return static_cast<float>(CurrentExp) / static_cast<float>(NextLevelExp()); }
    /// The amount's absolute value; each level gained is announced and checks the circles. At
    /// the last level only clears the experience.
    void AddExp(int amount);
    void LevelUp();
    /// Negative becomes 0; saves.
    void ChangeExp(int value);
    /// Negative becomes 0; saves, and announces a change.
    void ChangeLevel(int value);
    /// The level at which the next circle opens.
    virtual int GetNextOpenCircleLevel() const = 0;
    /// Opens at most one circle once its level is reached.
    void AddCircle();

    /// value + amount, kept in [0, the largest int].
    static int AddClamped(int value, long long amount);

protected:
    /// Experience needed to reach `level`; the largest int past the table.
    virtual int CostOf(int level) const = 0;
    virtual bool IsLast(int level) const = 0;
    virtual int MaxCircles() const = 0;
    virtual void OnLevelGained() = 0;
    virtual void OnCircleOpened() = 0;

    /// A saved track, clamped to the active tables: level in [0, last], experience at least 0,
    /// circles in [1, MaxCircles].
    void Restore(int level, int exp, int circles, int maxLevel);
};

}  // namespace Core::Profile

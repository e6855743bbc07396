/*
 * Counts experience into levels and levels into circles for its subclasses. AddExp loops over
 * LevelUp, which pays the level's cost, raises Level through ChangeLevel and then checks for a
 * circle; a change is saved before its hook runs.
 */
#include "game/profile/LevelTrack.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "game/profile/ProfilerController.h"

namespace Core::Profile {

int LevelTrack::AddClamped(int value, long long amount) {
    return static_cast<int>(std::clamp<long long>(value + amount, 0, INT_MAX));
}

void LevelTrack::Init(const std::function<void()>&) {
    if (!IsLastLevel()) return;
    CurrentExp = 0;
    Save();
}

void LevelTrack::Save() { ProfilerController::SaveProfile(); }

void LevelTrack::AddExp(int amount) {
    if (IsLastLevel()) {
        CurrentExp = 0;
        return;
    }
    // With costs 100 and 150, a gain of 260 from 0 raises two levels and leaves 10.
    CurrentExp = AddClamped(CurrentExp, std::llabs(amount));
    Save();
    while (CurrentExp >= NextLevelExp() && !IsLastLevel()) LevelUp();
}

void LevelTrack::LevelUp() {
    // Paid before Level changes, since NextLevelExp depends on it.
    CurrentExp = AddClamped(CurrentExp, -static_cast<long long>(NextLevelExp()));
    Save();
    ChangeLevel(Level + 1);
    AddCircle();
}

void LevelTrack::ChangeExp(int value) {
    CurrentExp = std::max(value, 0);
    Save();
}

void LevelTrack::ChangeLevel(int value) {
    const int was = Level;
    Level = std::max(value, 0);
    Save();
    if (Level != was) OnLevelGained();
}

void LevelTrack::AddCircle() {
    if (Circles >= MaxCircles() || Level < GetNextOpenCircleLevel()) return;
    ++Circles;
    Save();
    OnCircleOpened();
}

void LevelTrack::Restore(int level, int exp, int circles, int maxLevel) {
    // A saved level past the active table, or below 0, would leave no valid cost to read.
    Level = std::clamp(level, 0, std::max(maxLevel - 1, 0));
    CurrentExp = std::max(exp, 0);
    // The lower bound comes last, so even a MaxCircles of 0 leaves one circle.
    Circles = std::max(std::min(circles, MaxCircles()), 1);
}

}  // namespace Core::Profile

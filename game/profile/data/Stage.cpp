/*
 * Looks up a stage's levels by scene name, position or identity. Null slots never match a name but
 * still count as positions: in a list of null, A, B, the name of A gives 1.
 */
#include "game/profile/data/Stage.h"

namespace Data {

Level* Stage::GetLevel(std::string_view sceneName) const {
    const int index = GetLevelNumber(sceneName);
    return index < 0 ? nullptr : _levels[static_cast<size_t>(index)].get();
}

Level* Stage::GetLevel(int index) const {
    return index >= 0 && index < GetLevelsCount() ? _levels[static_cast<size_t>(index)].get() : nullptr;
}

int Stage::GetLevelNumber(std::string_view sceneName) const {
    for (size_t i = 0; i < _levels.size(); ++i)
        if (_levels[i] && _levels[i]->SceneName() == sceneName) return static_cast<int>(i);
    return -1;
}

// Compares addresses, so a copy of a listed level gives -1.
int Stage::GetLevelNumber(const Level* level) const {
    for (size_t i = 0; i < _levels.size(); ++i)
        if (_levels[i].get() == level) return static_cast<int>(i);
    return -1;
}

}  // namespace Data

/*
 * Lights the first stars of a row by switching paired lit and unlit objects, and counts lit stars
 * from the objects' own active state.
 */
#include "game/meta/hell/WindowHellBuildingStarts.h"

namespace {
void SetActive(const std::vector<engine::Ref<engine::GameObject>>& stars, size_t i, bool active) {
    if (i < stars.size())
        if (engine::GameObject* star = stars[i].Get()) star->SetActive(active);
}
}  // namespace

void WindowHellBuildingStarts::Init(int count) {
    // The full reset keeps stars of an earlier, higher count from staying lit.
    for (size_t i = 0; i < _startOn.size(); ++i) {
        SetActive(_startOn, i, false);
        SetActive(_starsOff, i, true);
    }
    // The clamp comes before the cast, because -1 as size_t would be huge and light the whole row.
    for (size_t i = 0; i < static_cast<size_t>(std::max(count, 0)) && i < _startOn.size(); ++i) {
        SetActive(_startOn, i, true);
        SetActive(_starsOff, i, false);
    }
}

int WindowHellBuildingStarts::LitCount() const {
    int lit = 0;
    for (const auto& star : _startOn) lit += star && star->ActiveSelf();
    return lit;
}

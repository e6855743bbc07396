#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/core/windows/WindowBase.h"

/// The end of a league game, after the result has gone to the league: the place and the points
/// of the place, the kills and the fruits, the gold and gems picked up, and the way back to the
/// league table.
class WindowSnakeRatingLevelComplete : public WindowBase {
public:
    /// `place` counts from 0; `win` is not read.
    void Init(bool win, long long goldGet, long long gemGet, long long kills, long long fruits, int place);
    /// Shows the league window over this one, closing to "Home".
    void OnClickContinue();
    void OnClickClose() { OnClickContinue(); }

    template <class V>
    void Fields(V& v) {
        v("_root", _root);
        v("_place", _place);
        v("_placeScore", _placeScore);
        v("_killsCount", _killsCount);
        v("_killsScore", _killsScore);
        v("_fruitsCount", _fruitsCount);
        v("_fruitsScore", _fruitsScore);
        v("_goldCount", _goldCount);
        v("_gemCount", _gemCount);
        v("_totalScore", _totalScore);
    }

private:
    engine::Ref<engine::Transform> _root;
    engine::Ref<engine::Text> _place;
    engine::Ref<engine::Text> _placeScore;
    engine::Ref<engine::Text> _killsCount;
    engine::Ref<engine::Text> _killsScore;
    engine::Ref<engine::Text> _fruitsCount;
    engine::Ref<engine::Text> _fruitsScore;
    engine::Ref<engine::Text> _goldCount;
    engine::Ref<engine::Text> _gemCount;
    engine::Ref<engine::Text> _totalScore;
};

#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/minigames/SnakeRating.h"

/// The league's emblem and the countdown to the season's end.
class SnakeLeagueSystem : public engine::Behaviour {
public:
    static constexpr long long Day = 86400;

    /// Sets the emblem of the player's league.
    void Load();

    template <class V>
    void Fields(V& v) {
        v("_icon", _icon);
        v("_leagueIcons", _leagueIcons);
        v("_leagueView", _leagueView);
        v("_rating", _rating);
    }

    void Update() override;

private:
    engine::Ref<engine::Image> _icon;
    std::vector<std::string> _leagueIcons;
    engine::Ref<engine::Text> _leagueView;
    engine::Ref<SnakeRating> _rating;
    /// The days last written, so that an unchanged countdown is not rewritten every frame.
    long long _shownDays = -1;
};

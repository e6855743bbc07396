#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

/// One row of the league table: the place, the rating, the flag and the chest the place earns.
class ItemInSnakeRatinglist : public engine::Behaviour {
public:
    static constexpr int ChestCount = 9;

    /// `flag` is a sprite path; an empty one leaves the row's flag as it is.
    void SetData(int number, int score, const std::string& flag);
    /// The chest entry of a place number: 0 to 5 their own, then 6 up to 15, 7 up to 30, 8 beyond.
    static int ChestIndex(int number);

    template <class V>
    void Fields(V& v) {
        v("_chests", _chests);
        v("_panel", _panel);
        v("_numberView", _numberView);
        v("_scoreView", _scoreView);
        v("_flagImage", _flagImage);
        v("_chestImage", _chestImage);
    }

private:
    std::vector<std::string> _chests;
    engine::Ref<engine::Image> _panel;
    engine::Ref<engine::Text> _numberView;
    engine::Ref<engine::Text> _scoreView;
    engine::Ref<engine::Image> _flagImage;
    engine::Ref<engine::Image> _chestImage;
};

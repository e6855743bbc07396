#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

/// The league table: 50 rows in rating order, the player's own row among the bots, the promotion
/// separator ahead of place 16 and the relegation one ahead of place 31, scrolled to the player.
class SnakeRating : public engine::Behaviour {
public:
    /// The row index ahead of which the promotion separator stands.
    static constexpr int PromotionRow = 15;
    /// The row index ahead of which the relegation separator stands.
    static constexpr int RelegationRow = 30;

    /// Builds the table from the profile's league.
    void Load() { Show(); }
    int PlayerNumber() const { return _playerNumber; }
    void SetPlayerNumber(int number) { _playerNumber = number; }

    template <class V>
    void Fields(V& v) {
        v("_scrollRect", _scrollRect);
        v("_itemInSnakeRatinglistPrefab", _itemInSnakeRatinglistPrefab);
        v("_playerItemInSnakeRatinglistPrefab", _playerItemInSnakeRatinglistPrefab);
        v("_ratingDowngradedView", _ratingDowngradedView);
        v("_ratingIncreasedView", _ratingIncreasedView);
        v("_containerForRating", _containerForRating);
        v("_flagsSprites", _flagsSprites);
        v("_maxValue", _maxValue);
        v("_offsetY", _offsetY);
    }

private:
    void Show();
    /// A row or separator from its template under the container; null (logged) when it fails.
    engine::GameObject* Add(const std::string& path);
    /// Sets the scroll again once the rows are laid out.
    engine::Routine SetScrollAfterLayout(float position);

    engine::Ref<engine::ScrollRect> _scrollRect;
    std::string _itemInSnakeRatinglistPrefab;
    std::string _playerItemInSnakeRatinglistPrefab;
    std::string _ratingDowngradedView;
    std::string _ratingIncreasedView;
    engine::Ref<engine::Transform> _containerForRating;
    std::vector<std::string> _flagsSprites;
    int _maxValue = 0;
    float _offsetY = 0;
    int _playerNumber = 0;
};

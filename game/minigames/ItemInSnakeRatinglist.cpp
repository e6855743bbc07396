/*
 * Fills one rating row, skipping each view that is not set, and picks the chest picture from the
 * place.
 */
#include "game/minigames/ItemInSnakeRatinglist.h"

int ItemInSnakeRatinglist::ChestIndex(int number) {
    if (number <= 5) return number < 0 ? 0 : number;
    if (number <= 15) return 6;
    if (number <= 30) return 7;
    return 8;
}

void ItemInSnakeRatinglist::SetData(int number, int score, const std::string& flag) {
    if (engine::Text* view = _numberView.Get()) view->SetText(std::to_string(number));
    if (engine::Text* view = _scoreView.Get()) view->SetText(std::to_string(score));
    if (engine::Image* image = _flagImage.Get(); image && !flag.empty()) image->SetSprite(flag);
    // Place 12 gives entry 6 and a negative place entry 0; if _chests is shorter than that, the
    // picture stays unchanged.
    const auto chest = static_cast<size_t>(ChestIndex(number));
    if (engine::Image* image = _chestImage.Get(); image && chest < _chests.size()) image->SetSprite(_chests[chest]);
}

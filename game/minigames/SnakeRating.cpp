#include "game/minigames/SnakeRating.h"

#include <algorithm>
#include <exception>

#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/utils/Utils.h"
#include "game/minigames/ItemInSnakeRatinglist.h"
#include "game/minigames/MinigameGates.h"
#include "game/profile/MiniGameSnake.h"

void SnakeRating::Show() {
    engine::Transform* container = _containerForRating.Get();
    if (container) Utils::ClearChildObjects(*container);
    _playerNumber = 0;
    const Core::Profile::MiniGameSnake* league = MinigameGates::League();
    if (!league || !container) return;
    const auto& rows = league->Players;
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto& row = rows[i];
        const int index = static_cast<int>(i);
        if (!row.IsBot) {
            if (engine::GameObject* item = Add(_playerItemInSnakeRatinglistPrefab))
                if (auto* view = item->GetComponent<ItemInSnakeRatinglist>()) view->SetData(index + 1, row.Rating, "");
            _playerNumber = index;
            continue;
        }
        // Only ahead of a bot: with the player at 15 or 30 that separator is left out.
        if (index == RelegationRow) Add(_ratingDowngradedView);
        if (index == PromotionRow) Add(_ratingIncreasedView);
        std::string flag;
        if (!_flagsSprites.empty())
            flag = _flagsSprites[static_cast<size_t>(
                std::clamp(row.FlagNumber, 0, static_cast<int>(_flagsSprites.size()) - 1))];
        if (engine::GameObject* item = Add(_itemInSnakeRatinglistPrefab))
            if (auto* view = item->GetComponent<ItemInSnakeRatinglist>()) view->SetData(index + 1, row.Rating, flag);
    }
    engine::ScrollRect* scroll = _scrollRect.Get();
    if (!scroll || rows.empty()) return;
    // Set now and again once the new rows are laid out: before the layout the scroll cannot
    // hold the position (it reads back as the end), so the position itself is set again.
    const float position = 1.0f - (_offsetY + static_cast<float>(_playerNumber) / static_cast<float>(rows.size()));
    scroll->SetVerticalNormalizedPosition(position);
    StartRoutine(SetScrollAfterLayout(position));
}

engine::GameObject* SnakeRating::Add(const std::string& path) {
    try {
        return engine::Instantiate(path, _containerForRating.Get());
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("[NonFatal] league row ") + error.what());
        return nullptr;
    }
}

engine::Routine SnakeRating::SetScrollAfterLayout(float position) {
    co_await engine::NextFrame();
    if (engine::ScrollRect* scroll = _scrollRect.Get()) scroll->SetVerticalNormalizedPosition(position);
}

/*
 * Fills the season-end window with the two league icons, the new league's number and a preview
 * cell for each granted reward that has a preview. Init gives up and closes before anything is
 * granted when the league record or the league list is missing. Past that point the grant itself
 * supplies the list from which the cells are built.
 */
#include "game/minigames/WindowLeagueEndSeason.h"

#include <exception>
#include <string>

#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/localization/LocalizationManager.h"
#include "game/core/localization/TextFormat.h"
#include "game/core/utils/Utils.h"
#include "game/minigames/MinigameGates.h"
#include "game/profile/MiniGameSnake.h"
#include "game/profile/data/ProviderManager.h"
#include "game/ui/windows/RewardPreviewItem.h"

void WindowLeagueEndSeason::Init() {
    Core::Profile::MiniGameSnake* league = MinigameGates::League();
    if (!league) {
        Close();
        return;
    }
    const SnakeLeagueData& data = league->Static();
    if (engine::Image* from = _from.Get()) from->SetSprite(data.GetLeagueIcon(league->LeaguePrev));
    if (engine::Image* to = _to.Get()) to->SetSprite(data.GetLeagueIcon(league->League));
    engine::Transform* container = _rewardContainer.Get();
    if (container) Utils::ClearChildObjects(*container);
    if (data.Leagues().empty()) {
        Close();
        return;
    }
    // League counts from 0, so league 0 is shown as 1.
    if (engine::Text* title = _title.Get())
        if (LocalizationManager* localization = Manager<LocalizationManager>::Instance())
            title->SetText(FormatText(localization->GetLocale(*title, "window_league_end_season_dis", false),
                                      {std::to_string(league->League + 1)}));
    // The grant comes before any cell is built, so a missing container, preview or template costs
    // the picture and not the reward.
    const std::vector<PurchaseContainer> granted = league->GetReward();
    const CommonData& common = Manager<ProviderManager>::Instance()->Data().CommonData();
    for (const PurchaseContainer& item : granted) {
        const CommonData::PurchaseRewardPreview* preview = common.GetPurchasePreview(item.Type);
        if (!preview || !container) continue;
        // A failed cell is logged and skipped; the remaining rewards still get theirs.
        try {
            engine::GameObject* cell = engine::Instantiate(common.PreviewItemTemplate(), container);
            if (auto* view = cell ? cell->GetComponent<RewardPreviewItem>() : nullptr) view->Init(*preview, item);
        } catch (const std::exception& error) {
            engine::Log::Error(std::string("[NonFatal] season reward cell ") + error.what());
        }
    }
}

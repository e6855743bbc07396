/*
 * Shows the emblem of the player's league and the days left in the season. Load picks the sprite
 * on request, while Update polls the profile's league and rewrites the text when the day count
 * differs from the one last written. Both leave the view as it is while the league or the widget
 * is missing.
 */
#include "game/minigames/SnakeLeagueSystem.h"

#include <algorithm>
#include <string>

#include "game/core/localization/LocalizationManager.h"
#include "game/core/localization/TextFormat.h"
#include "game/minigames/MinigameGates.h"
#include "game/minigames/SnakeRating.h"
#include "game/profile/MiniGameSnake.h"

void SnakeLeagueSystem::Load() {
    const Core::Profile::MiniGameSnake* league = MinigameGates::League();
    engine::Image* icon = _icon.Get();
    if (!league || !icon || _leagueIcons.empty()) return;
    const int last = static_cast<int>(_leagueIcons.size()) - 1;
    icon->SetSprite(_leagueIcons[static_cast<size_t>(std::clamp(league->League, 0, last))]);
}

void SnakeLeagueSystem::Update() {
    const Core::Profile::MiniGameSnake* league = MinigameGates::League();
    engine::Text* view = _leagueView.Get();
    LocalizationManager* localization = Manager<LocalizationManager>::Instance();
    if (!league || !view || !localization) return;
    // From one full day upward the count runs one past the whole days: 86400 left gives 2, while
    // 86399 gives 0.
    const long long left = league->TimeLeftForCalculate();
    // 0 stands for the last day.
    const long long days = left < Day ? 0 : left / Day + 1;
    if (days == _shownDays) return;
    _shownDays = days;
    if (days == 0) view->SetText(FormatText(localization->GetLocale(*view, "window_rating_title_1", false), {}));
    else
        view->SetText(FormatText(localization->GetLocale(*view, "window_rating_title", false), {std::to_string(days)}));
}

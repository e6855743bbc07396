/*
 * Fills the result screen of a league game from the caller's numbers and the point rates in the
 * league's static data, then pops the panel and plays a sound. The points are worked out for
 * display only; nothing is granted or stored here. Continuing opens the league window and gives it
 * the action that leads home.
 */
#include "game/minigames/WindowSnakeRatingLevelComplete.h"

#include <algorithm>
#include <string>

#include "game/core/audio/AudioManager.h"
#include "game/core/windows/WindowManager.h"
#include "game/minigames/MinigameGates.h"
#include "game/minigames/WindowSnakeRating.h"
#include "game/profile/MiniGameSnake.h"
#include "game/ui/windows/PopScale.h"

namespace {
void SetNumber(const engine::Ref<engine::Text>& text, long long value) {
    if (engine::Text* t = text.Get()) t->SetText(std::to_string(value));
}
}  // namespace

void WindowSnakeRatingLevelComplete::Init(bool, long long goldGet, long long gemGet, long long kills, long long fruits,
                                          int place) {
    long long placeScore = 0, forKill = 0, forFruit = 0;
    if (const Core::Profile::MiniGameSnake* league = MinigameGates::League()) {
        const SnakeLeagueData& data = league->Static();
        const std::vector<int>& rewards = data.PlaceRewards();
        // A place beyond the table earns its last entry: with rewards 50, 30, 10, place 1 gives 30
        // and place 7 gives 10. An empty table is skipped, since the clamp's upper bound would be
        // -1.
        if (!rewards.empty())
            placeScore = rewards[static_cast<size_t>(std::clamp(place, 0, static_cast<int>(rewards.size()) - 1))];
        forKill = data.ScoreForKills();
        forFruit = data.ScoreForFruits();
    }
    SetNumber(_place, place + 1);
    SetNumber(_placeScore, placeScore);
    SetNumber(_killsCount, kills);
    SetNumber(_killsScore, kills * forKill);
    SetNumber(_fruitsCount, fruits);
    SetNumber(_fruitsScore, fruits * forFruit);
    SetNumber(_goldCount, goldGet);
    SetNumber(_gemCount, gemGet);
    // With 3 kills at 2 points, 5 fruits at 1 and 30 for the place, the total is 6 + 30 + 5 = 41.
    // Without a league the rates stay 0, and so does the total.
    SetNumber(_totalScore, kills * forKill + placeScore + fruits * forFruit);
    if (engine::Transform* root = _root.Get()) PopScale(*root, 0.8f, 1.2f);
    if (AudioManager* audio = Manager<AudioManager>::Instance()) audio->PlayOneShot("level_daily_complete");
}

void WindowSnakeRatingLevelComplete::OnClickContinue() {
    WindowSnakeRating* rating = Manager<WindowManager>::Instance()->TryShow<WindowSnakeRating>();
    if (rating) rating->SetOnClose(MinigameGates::LoadHome());
}

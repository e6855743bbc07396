/*
 * Adds up play time across runs and sends an analytics event for each milestone passed. Awake()
 * restores the total and the milestone flags from the preferences, and must run before Update() so
 * that saved progress is continued. Update() gathers frame time, saves the total about once a
 * minute and, on whole minutes, hands them to CheckAchivements(). Each flag is saved once its
 * event is sent, so a milestone isn't repeated in a later run.
 */
#include "game/services/publisher/PlaytimeAchivements.h"

#include <cmath>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/PreferenceStore.h"
#include "game/services/publisher/PublisherAnalyticsProvider.h"

namespace Ruskel {

namespace {
using Prefs = engine::PreferenceStore;

std::string FlagKey(int number) { return "playTimeAchivements_" + std::to_string(number); }

// A whole number of minutes reads without decimals ("5"), as the milestone names expect.
std::string Number(float value) {
    if (value == std::floor(value)) return std::to_string(static_cast<long long>(value));
    std::string text = std::to_string(value);
    // Cuts the padding of std::to_string: "2.500000" becomes "2.5".
    text.erase(text.find_last_not_of('0') + 1);
    return text;
}
}  // namespace

// The last number names the preference key of the flag, not the list position: 5 minutes uses
// number 5 and 40 minutes uses 0. Renumbering would attach saved flags to other milestones.
PlaytimeAchivements::PlaytimeAchivements()
    : Achivements{{5, false, 5},  {10, false, 6},  {20, false, 7},  {40, false, 0},
                  {80, false, 1}, {150, false, 2}, {250, false, 3}, {400, false, 4}} {}

void PlaytimeAchivements::Awake() {
    if (!instance.Get()) instance = this;
    if (!Prefs::HasKey("startTime"))
        Prefs::SetString("startTime", std::to_string(engine::Clock::Current().UtcNowSeconds()));
    startTime = std::stod(Prefs::GetString("startTime", "0"));
    playTime = Prefs::GetInt("playTime", 0);
    // Flag 0 stands for the whole set, since the first run writes all the flags together.
    if (Prefs::HasKey(FlagKey(0))) {
        for (PlaytimeAchivement& achivement : Achivements)
            achivement.Achived = Prefs::GetInt(FlagKey(achivement.NumberOfAchivement)) == 1;
    } else {
        for (const PlaytimeAchivement& achivement : Achivements)
            Prefs::SetInt(FlagKey(achivement.NumberOfAchivement), 0);
    }
    Prefs::Save();
    // Only a root object is marked here; a child's lifetime is left to its parent.
    if (!GetTransform().Parent()) engine::DontDestroyOnLoad(&GetGameObject());
}

void PlaytimeAchivements::Update() {
    oneMin += engine::World::Current().Time().DeltaTime;
    if (oneMin < 60) return;
    playTime += static_cast<int>(oneMin);
    oneMin = 0;
    // Saved before the return below, so time is kept even when no minute is reported.
    Prefs::SetInt("playTime", playTime);
    if (playTime % 60 != 0) return;
    const int minutes = playTime / 60;
    engine::Log::Info("[Ruskel SDK] <color=blue>PlayTime: " + std::to_string(minutes) + " min.</color>");
    // 1500 seconds are 25 minutes, so this event is sent at 25, 50, 75 and 100 minutes.
    if (playTime % 1500 == 0 && playTime <= 6000)
        PublisherAnalyticsProvider::SendEvent("PlayTime:" + std::to_string(minutes) + "minutes");
    CheckAchivements(minutes);
}

void PlaytimeAchivements::CheckAchivements(int minutes) {
    for (PlaytimeAchivement& achivement : Achivements) {
        // The comparison is strict: the 5-minute milestone is still closed at 5 minutes and opens
        // at 6.
        if (achivement.Achived || !(achivement.Value < static_cast<float>(minutes))) continue;
        const std::string name = "PlayTime_" + Number(achivement.Value);
        PublisherAnalyticsProvider::SendEvent(name);
        engine::Log::Warning("Achivement unlocked and send: " + name);
        achivement.Achived = true;
        Prefs::SetInt(FlagKey(achivement.NumberOfAchivement), 1);
    }
    Prefs::Save();
}

}  // namespace Ruskel

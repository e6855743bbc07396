/*
 * Turns a preference key into the text it is stored under, by a linear search through a fixed
 * table. PrefsHelper passes each key through here on its way to the preference store, so the
 * results are part of the format of the saved data.
 */
#include "game/core/storage/PrefsType.h"

#include <utility>

namespace {

// These strings are what players already have on disk: after changing one, the value saved under
// the old text is no longer found. A new enum member needs a row here. Without one it is stored
// under its number, and adding the row later moves it to a different key. The order of rows does
// not matter, as no value appears twice.
constexpr std::pair<PrefsType, const char*> Names[] = {
    {PrefsType::ProfileId, "ProfileId"},
    {PrefsType::ProfileData, "ProfileData"},
    {PrefsType::Agreement, "Agreement"},
    {PrefsType::SoundOn, "SoundOn"},
    {PrefsType::MusicOn, "MusicOn"},
    {PrefsType::Language, "Language"},
    {PrefsType::Vibration, "Vibration"},
    {PrefsType::NoAds, "NoAds"},
    {PrefsType::StageQueue, "StageQueue"},
    {PrefsType::StagePrice, "StagePrice"},
    {PrefsType::StageMechanic, "StageMechanic"},
    {PrefsType::HellPrices, "HellPrices"},
    {PrefsType::HellExp, "HellExp"},
    {PrefsType::HeavenPrices, "HeavenPrices"},
    {PrefsType::HeavenExp, "HeavenExp"},
    {PrefsType::StagePreset, "StagePreset"},
    {PrefsType::RateUs, "RateUs"},
    {PrefsType::AdShown10, "AdShown10"},
    {PrefsType::RoadMapRequire, "RoadMapRequire"},
    {PrefsType::DailyMiteHuntAvailable, "DailyMiteHuntAvailable"},
    {PrefsType::SnakeGameAvailable, "SnakeGameAvailable"},
    {PrefsType::SnakeRatingGameAvailable, "SnakeRatingGameAvailable"},
    {PrefsType::HellNewCircle, "HellNewCircle"},
    {PrefsType::HeavenNewCircle, "HeavenNewCircle"},
    {PrefsType::HellButterflyGoldTimer, "HellButterflyGoldTimer"},
    {PrefsType::ButterflyFunnyFirstShowed, "ButterflyFunnyFirstShowed"},
    {PrefsType::RecordHand, "RecordHand"},
    {PrefsType::RecordGofr, "RecordGofr"},
    {PrefsType::RecordCrossbow, "RecordCrossbow"},
    {PrefsType::RecordFlameThrower, "RecordFlameThrower"},
    {PrefsType::RecordFrostThrower, "RecordFrostThrower"},
    {PrefsType::LevelSnakeAdsTimer, "LevelSnakeAdsTimer"},
    {PrefsType::MinigamesInform, "MinigamesInform"},
    {PrefsType::SnakeRatingLastTimeCalculate, "SnakeRatingLastTimeCalculate"},
    {PrefsType::SessionNumber, "SessionNumber"},
    {PrefsType::SecondEnterInter, "SecondEnterInter"},
    {PrefsType::NewYearSocks, "NewYearSocks"},
    {PrefsType::NewYearUnlocked, "NewYearUnlocked"},
};

}  // namespace

std::string ToString(PrefsType type) {
    for (const auto& [value, name] : Names)
        if (value == type) return name;
    // SoundOn gives "SoundOn", while 13, which has no member, gives "13".
    return std::to_string(static_cast<int>(type));
}

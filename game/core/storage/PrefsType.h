#pragma once

#include <string>

// g++ takes the keys HellExp and HeavenExp for shadows of the table types of the same names,
// though a scoped key hides nothing.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wshadow"
/// The preference keys; a key is stored under its member's name.
enum class PrefsType : int {
    ProfileId = 0,
    ProfileData = 1,
    Agreement = 5,
    SoundOn = 10,
    MusicOn = 11,
    Language = 12,
    Vibration = 14,
    NoAds = 50,
    StageQueue = 150,
    StagePrice = 151,
    StageMechanic = 152,
    HellPrices = 153,
    HellExp = 154,
    HeavenPrices = 155,
    HeavenExp = 156,
    StagePreset = 160,
    RateUs = 200,
    AdShown10 = 250,
    RoadMapRequire = 300,
    DailyMiteHuntAvailable = 700,
    SnakeGameAvailable = 701,
    SnakeRatingGameAvailable = 702,
    HellNewCircle = 800,
    HeavenNewCircle = 801,
    HellButterflyGoldTimer = 850,
    ButterflyFunnyFirstShowed = 900,
    RecordHand = 950,
    RecordGofr = 951,
    RecordCrossbow = 952,
    RecordFlameThrower = 953,
    RecordFrostThrower = 954,
    LevelSnakeAdsTimer = 1000,
    MinigamesInform = 1003,
    SnakeRatingLastTimeCalculate = 1004,
    SessionNumber = 100000,
    SecondEnterInter = 200000,
    NewYearSocks = 900000,
    NewYearUnlocked = 900001,
};
#pragma GCC diagnostic pop

/// The key text: the member's name, or the decimal number for a value without a member.
std::string ToString(PrefsType type);

#pragma once

/// What a stage record measures; the mite-hunt kinds also name the tool used.
enum class StageRecordType : int {
    None = 0,
    MiteHuntHandCollect = 1,
    MiteHuntCrossbowCollect = 2,
    MiteHuntGofraCollect = 3,
    MiteHuntFlameThrowerCollect = 4,
    MiteHuntFrostThrowerCollect = 5,
};

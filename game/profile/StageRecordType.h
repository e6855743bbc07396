#pragma once

#include "game/core/storage/PrefsType.h"

/// What a stage record measures; the mite-hunt kinds also name the tool used.
enum class StageRecordType : int {
    None = 0,
    MiteHuntHandCollect = 1,
    MiteHuntCrossbowCollect = 2,
    MiteHuntGofraCollect = 3,
    MiteHuntFlameThrowerCollect = 4,
    MiteHuntFrostThrowerCollect = 5,
};

/// The preference key of the best bonus mite-hunt time of a record type: the crossbow, the
/// corrugated tube, the flame and the frost thrower have their own; every other type is the hand's.
PrefsType RecordKeyOf(StageRecordType type);

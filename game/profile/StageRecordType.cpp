/*
 * Four tool types map to keys of their own; None, the hand type and any value outside the enum
 * share RecordHand through the default branch.
 */
#include "game/profile/StageRecordType.h"

PrefsType RecordKeyOf(StageRecordType type) {
    switch (type) {
        case StageRecordType::MiteHuntCrossbowCollect: return PrefsType::RecordCrossbow;
        case StageRecordType::MiteHuntGofraCollect: return PrefsType::RecordGofr;
        case StageRecordType::MiteHuntFlameThrowerCollect: return PrefsType::RecordFlameThrower;
        case StageRecordType::MiteHuntFrostThrowerCollect: return PrefsType::RecordFrostThrower;
        default: return PrefsType::RecordHand;
    }
}

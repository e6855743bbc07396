#pragma once

#include "game/profile/StageRecordType.h"

namespace Dto::Profile {
struct StageRecord;
}

namespace Core::Profile {

/// A typed record of a stage, such as the best mite-hunt count with one tool.
class StageRecord {
public:
    StageRecord(StageRecordType type, int value) : Type(type), Value(value) {}
    explicit StageRecord(const Dto::Profile::StageRecord& record);

    StageRecordType Type = StageRecordType::None;
    int Value = 0;

    void Set(int value) { Value = value; }
    void Add(int value) { Value += value; }
    void Save();
};

}  // namespace Core::Profile

#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/profile/StageRecordType.h"

namespace Core::Profile {
class StageRecord;
}

/// One tool's row among the records of a mite hunt panel: its picture and its best.
class GameSceneUiEquipmentDailyMiteHuntScoreEquipmentType : public engine::Behaviour {
public:
    void Init(const Core::Profile::StageRecord& record, const std::string& sprite);
    void Init(StageRecordType type, const std::string& text, const std::string& sprite);
    /// An empty sprite hides the picture.
    void SetPicture(const std::string& sprite);
    StageRecordType Type() const { return _type; }
    const engine::Text* Title() const { return _title.Get(); }

    template <class V>
    void Fields(V& v) {
        v("_title", _title);
        v("_picture", _picture);
    }

private:
    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Image> _picture;
    StageRecordType _type = StageRecordType::None;
};

/*
 * Fills one row with a record type, a text and a picture; the overload taking a record turns its
 * value into text and passes it on to the other.
 */
#include "game/level/display/GameSceneUiEquipmentDailyMiteHuntScoreEquipmentType.h"

#include "game/core/localization/TextFormat.h"
#include "game/profile/StageRecord.h"

void GameSceneUiEquipmentDailyMiteHuntScoreEquipmentType::Init(const Core::Profile::StageRecord& record,
                                                               const std::string& sprite) {
    Init(record.Type, FormatText("{0}", {std::to_string(record.Value)}), sprite);
}

void GameSceneUiEquipmentDailyMiteHuntScoreEquipmentType::Init(StageRecordType type, const std::string& text,
                                                               const std::string& sprite) {
    // Kept so that a panel can find its rows by type later, as ExchangeTypeIcon does through
    // Type().
    _type = type;
    if (engine::Text* title = _title.Get()) title->SetText(text);
    SetPicture(sprite);
}

void GameSceneUiEquipmentDailyMiteHuntScoreEquipmentType::SetPicture(const std::string& sprite) {
    engine::Image* picture = _picture.Get();
    if (!picture) return;
    picture->SetSprite(sprite);
    // Works both ways: a later call with a real sprite shows the picture again.
    picture->SetEnabled(!sprite.empty());
}

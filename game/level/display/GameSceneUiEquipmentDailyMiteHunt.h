/*
 * Declares the panel's linked parts, its event handlers and the state they share. The handlers
 * store the controllers, the stage and the record, and Update compares the controllers' current
 * numbers with those last shown. The linked parts come in through Fields, while the rest is filled
 * in at run time.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/events/EventsSubscriber.h"
#include "game/level/display/GameSceneUiEquipment.h"
#include "game/level/display/GameSceneUiEquipmentMiteBonus.h"
#include "game/profile/StageRecordType.h"

namespace Core::Profile {
// Declarations are enough here, because these types appear only behind references, pointers and
// smart references.
class Stage;
class StageRecord;
}  // namespace Core::Profile
class FillRectTransformUi;
class LevelDailyMiteHuntController;
class LevelMaster;
class LevelMiteController;
struct LevelControllerInitializeEvent;
struct LevelDailyMiteHuntStartEvent;
struct LevelEndEvent;
struct LevelEquipmentSelectEvent;
struct LevelStartEvent;

/// The daily hunt on the display: the best score of each tool while one is chosen, then the
/// time left (the mites left once it is up), the score against the tool's best, and a label
/// under each container.
class GameSceneUiEquipmentDailyMiteHunt : public GameSceneUiEquipment {
public:
    using RecordPicture = GameSceneUiEquipmentMiteBonus::RecordPicture;

    void Update() override;

    // Lists the linked parts only; the controllers, the stage and the last shown numbers are left
    // out because events and Update set them.
    template <class V>
    void Fields(V& v) {
        v("_icon", _icon);
        v("_selectPhase", _selectPhase);
        v("_gamePhase", _gamePhase);
        v("_recordsPicture", _recordsPicture);
        v("_equipmentScorePrefab", _equipmentScorePrefab);
        v("_equipmentsScoreContainer", _equipmentsScoreContainer);
        v("_go", _go);
        v("_equipmentContainerPrefab", _equipmentContainerPrefab);
        v("_equipmentContainer", _equipmentContainer);
        v("_titleBestScore", _titleBestScore);
        v("_titleScore", _titleScore);
        v("_titleTimer", _titleTimer);
        v("_timerPic", _timerPic);
        v("_mitePic", _mitePic);
        v("_rectTimer", _rectTimer);
    }

protected:
    void Awake() override;
    // Ends the subscriptions made in Awake, whose handlers are bound to this object.
    void OnDestroy() override { _subscriber.Destroy(); }

private:
    const RecordPicture* PictureOf(StageRecordType type) const;
    void OnSelect(const LevelEquipmentSelectEvent& e);
    void OnInitialize(const LevelControllerInitializeEvent& e);
    void OnStart(const LevelStartEvent& e);
    void OnEnd(const LevelEndEvent& e);
    void OnHuntStart(const LevelDailyMiteHuntStartEvent& e);

    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::GameObject> _selectPhase;
    engine::Ref<engine::GameObject> _gamePhase;
    // Searched by PictureOf for both the score rows and the icon of the chosen tool.
    std::vector<RecordPicture> _recordsPicture;
    // Copied once for each record type of the hunt, under the score container.
    engine::TemplateRef _equipmentScorePrefab;
    engine::Ref<engine::Transform> _equipmentsScoreContainer;
    engine::Ref<engine::GameObject> _go;
    // Copied once for each container when the hunt starts.
    engine::TemplateRef _equipmentContainerPrefab;
    engine::Ref<engine::Transform> _equipmentContainer;
    engine::Ref<engine::Text> _titleBestScore;
    engine::Ref<engine::Text> _titleScore;
    engine::Ref<engine::Text> _titleTimer;
    engine::Ref<engine::Image> _timerPic;
    engine::Ref<engine::Image> _mitePic;
    engine::Ref<FillRectTransformUi> _rectTimer;

    EventsSubscriber<GameSceneUiEquipmentDailyMiteHunt> _subscriber{this};
    // Empty until OnInitialize runs, and again if the level has no such controller, so each use
    // tests it.
    engine::Ref<LevelDailyMiteHuntController> _miteHuntController;
    engine::Ref<LevelMiteController> _miteController;
    std::shared_ptr<Core::Profile::Stage> _stage;
    // Chosen at the hunt's start from the type in its event; its value is the best score shown.
    std::shared_ptr<Core::Profile::StageRecord> _record;
    engine::Ref<LevelMaster> _master;
    // The pattern for the mites left, with a place for the number.
    std::string _loc;
    /// What the timer and score texts show, so that they are set only when it changes.
    long long _shownTimer = -1;
    int _shownMites = -1;
    // Starting at -1 makes a first score of 0 count as a change, so it is written.
    int _shownScore = -1;
};

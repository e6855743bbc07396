#pragma once

#include <string>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/events/EventsSubscriber.h"
#include "game/level/display/GameSceneUiEquipment.h"
#include "game/profile/StageRecordType.h"

namespace Core::Profile {
class Stage;
}
class LevelBonusMiteController;
class LevelMaster;
class LevelMiteController;
struct LevelBonusMiteNewRecordEvent;
struct LevelEquipmentSelectEvent;
struct LevelControllerInitializeEvent;
struct LevelStartEvent;
struct LevelBonusMiteStartEvent;
struct LevelPreStartEvent;

/// The bonus level's hunt on the display: the best time of each tool while one is chosen, then
/// the running time against the chosen tool's best, a start sign and a new-record pop-up.
class GameSceneUiEquipmentMiteBonus : public GameSceneUiEquipment {
public:
    struct RecordPicture {
        std::string _pic;
        StageRecordType _type = StageRecordType::None;

        const std::string& Picture() const { return _pic; }
        void SetPicture(std::string picture) { _pic = std::move(picture); }
        StageRecordType Type() const { return _type; }

        template <class V>
        void Fields(V& v) {
            v("_pic", _pic);
            v("_type", _type);
        }
    };

    /// The tool's picture of that record type, in the list and in every row showing it.
    void ExchangeTypeIcon(StageRecordType type, const std::string& sprite);
    void DisableRecords();
    bool IsDisabled() const { return _disabled; }
    /// Shows `go`, swells it and shrinks it back, then hides it.
    static void PlayStartSign(engine::GameObject& go);
    /// The record type a panel shows for a tool: the hand's for a value outside the four.
    static StageRecordType RecordTypeOf(int tool);
    /// The first picture of that type in the list, or null.
    static const RecordPicture* PictureIn(const std::vector<RecordPicture>& pictures, StageRecordType type);

    engine::Ref<LevelMaster> Master;

    void Update() override;

    template <class V>
    void Fields(V& v) {
        v("_newRecPrefab", _newRecPrefab);
        v("_root", _root);
        v("_icon", _icon);
        v("_selectPhase", _selectPhase);
        v("_gamePhase", _gamePhase);
        v("_recordsPicture", _recordsPicture);
        v("_equipmentScorePrefab", _equipmentScorePrefab);
        v("_equipmentsScoreContainer", _equipmentsScoreContainer);
        v("_go", _go);
        v("_titleBestScore", _titleBestScore);
        v("_titleScore", _titleScore);
    }

protected:
    void Awake() override;
    void OnDestroy() override { _subscriber.Destroy(); }

private:
    const RecordPicture* PictureOf(StageRecordType type) const;
    void OnNewRecord(const LevelBonusMiteNewRecordEvent& e);
    void OnSelect(const LevelEquipmentSelectEvent& e);
    void OnInitialize(const LevelControllerInitializeEvent& e);
    void OnStart(const LevelStartEvent& e);
    void OnBonusStart(const LevelBonusMiteStartEvent& e);
    void OnPreStart(const LevelPreStartEvent& e);

    engine::TemplateRef _newRecPrefab;
    engine::Ref<engine::GameObject> _root;
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::GameObject> _selectPhase;
    engine::Ref<engine::GameObject> _gamePhase;
    std::vector<RecordPicture> _recordsPicture;
    engine::TemplateRef _equipmentScorePrefab;
    engine::Ref<engine::Transform> _equipmentsScoreContainer;
    engine::Ref<engine::GameObject> _go;
    engine::Ref<engine::Text> _titleBestScore;
    engine::Ref<engine::Text> _titleScore;

    EventsSubscriber<GameSceneUiEquipmentMiteBonus> _subscriber{this};
    engine::Ref<LevelBonusMiteController> _bonusLevelController;
    engine::Ref<LevelMiteController> _miteController;
    std::shared_ptr<Core::Profile::Stage> _stage;
    bool _disabled = false;
    /// The whole seconds the score text shows; -1 before the first.
    long long _shownSeconds = -1;
};

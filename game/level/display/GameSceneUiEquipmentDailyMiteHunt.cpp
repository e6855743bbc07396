/*
 * Drives the daily hunt panel from level events and a per-frame poll. Initialization finds the
 * controllers, the level start lists the record of each tool in the select phase, and a selection
 * changes the icon. The hunt start switches to the game phase and puts a label at each container.
 * From then on the timer, the mites left and the score are read from the controllers in Update,
 * and the level end removes the labels.
 */
#include "game/level/display/GameSceneUiEquipmentDailyMiteHunt.h"

#include <string>

#include "engine/ui/Canvas.h"
#include "game/core/localization/LocalizationManager.h"
#include "game/core/localization/TextFormat.h"
#include "game/core/utils/Utils.h"
#include "game/level/LevelDailyMiteHuntContainer.h"
#include "game/level/LevelDailyMiteHuntContainerController.h"
#include "game/level/LevelDailyMiteHuntController.h"
#include "game/level/LevelEvents.h"
#include "game/level/LevelMaster.h"
#include "game/level/LevelMiteController.h"
#include "game/level/display/GameSceneUi.h"
#include "game/level/display/GameSceneUiEquipmentDailyMiteHuntContainer.h"
#include "game/level/display/GameSceneUiEquipmentDailyMiteHuntScoreEquipmentType.h"
#include "game/profile/Stage.h"
#include "game/profile/StageRecord.h"
#include "game/ui/widgets/FillRectTransformUi.h"

namespace {
void SetActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}
// Switches the image itself and leaves its object active.
void SetShown(engine::Image* image, bool shown) {
    if (image) image->SetEnabled(shown);
}
}  // namespace

void GameSceneUiEquipmentDailyMiteHunt::Awake() {
    // The pattern is fetched once here and filled in by Update each time the number of mites
    // changes.
    if (engine::Text* timer = _titleTimer.Get())
        if (LocalizationManager* localization = Manager<LocalizationManager>::Instance())
            _loc = localization->GetLocale(*timer, "game_scene_ui_equipment_daily_mite_hunt_mite_left", true);
    SetActive(_go.Get(), false);
    SetActive(_gamePhase.Get(), false);
    SetActive(_selectPhase.Get(), false);
    _subscriber.Subscribe(
        EventHandler<LevelEquipmentSelectEvent>::Bind<&GameSceneUiEquipmentDailyMiteHunt::OnSelect>(this));
    _subscriber.Subscribe(
        EventHandler<LevelControllerInitializeEvent>::Bind<&GameSceneUiEquipmentDailyMiteHunt::OnInitialize>(this));
    _subscriber.Subscribe(EventHandler<LevelStartEvent>::Bind<&GameSceneUiEquipmentDailyMiteHunt::OnStart>(this));
    _subscriber.Subscribe(EventHandler<LevelEndEvent>::Bind<&GameSceneUiEquipmentDailyMiteHunt::OnEnd>(this));
    _subscriber.Subscribe(
        EventHandler<LevelDailyMiteHuntStartEvent>::Bind<&GameSceneUiEquipmentDailyMiteHunt::OnHuntStart>(this));
}

// Uses the same search as the bonus panel; the callers allow for a null result when a type has no
// picture.
const GameSceneUiEquipmentDailyMiteHunt::RecordPicture* GameSceneUiEquipmentDailyMiteHunt::PictureOf(
    StageRecordType type) const {
    return GameSceneUiEquipmentMiteBonus::PictureIn(_recordsPicture, type);
}

// Has to come before the level start event: without the hunt controller OnStart makes no rows and
// Update does nothing.
void GameSceneUiEquipmentDailyMiteHunt::OnInitialize(const LevelControllerInitializeEvent& e) {
    _master = e.Master;
    LevelMaster* master = _master.Get();
    _miteHuntController = master ? master->GetController<LevelDailyMiteHuntController>() : nullptr;
    _miteController = master ? master->GetController<LevelMiteController>() : nullptr;
}

void GameSceneUiEquipmentDailyMiteHunt::OnStart(const LevelStartEvent& e) {
    _stage = e.Stage;
    // The phases are switched before the early return, so the select phase appears even when no
    // rows can be made.
    SetActive(_gamePhase.Get(), false);
    SetActive(_selectPhase.Get(), true);
    const LevelDailyMiteHuntController* hunt = _miteHuntController.Get();
    if (!hunt || !_stage || !_equipmentScorePrefab.IsSet()) return;
    for (StageRecordType type : hunt->RecordsTypes()) {
        engine::GameObject* made = engine::Instantiate(_equipmentScorePrefab.Path, _equipmentsScoreContainer.Get());
        auto* row = made ? made->GetComponent<GameSceneUiEquipmentDailyMiteHuntScoreEquipmentType>() : nullptr;
        // A template without the row component is skipped, and the other types still get their
        // rows.
        if (!row) continue;
        // The record is used without a test, so the stage has to supply one for each type the hunt
        // lists.
        const auto record = _stage->GetRecordCount(type);
        const RecordPicture* picture = PictureOf(record->Type);
        row->Init(*record, picture ? picture->Picture() : std::string());
    }
}

void GameSceneUiEquipmentDailyMiteHunt::OnSelect(const LevelEquipmentSelectEvent& e) {
    // The tool's type is converted to a record type to find its picture. When there is none, the
    // icon keeps its former sprite.
    const RecordPicture* picture = PictureOf(GameSceneUiEquipmentMiteBonus::RecordTypeOf(static_cast<int>(e.Type)));
    if (engine::Image* icon = _icon.Get(); icon && picture) icon->SetSprite(picture->Picture());
}

void GameSceneUiEquipmentDailyMiteHunt::OnHuntStart(const LevelDailyMiteHuntStartEvent& e) {
    SetActive(_selectPhase.Get(), false);
    SetActive(_gamePhase.Get(), true);
    // Without a stage an empty record of value 0 stands in, so the best score below reads "0".
    _record = _stage ? _stage->GetRecordCount(e.Type)
                     : std::make_shared<Core::Profile::StageRecord>(StageRecordType::None, 0);
    if (engine::Text* best = _titleBestScore.Get()) best->SetText(std::to_string(_record->Value));
    LevelMaster* master = _master.Get();
    GameSceneUi* ui = _ui.Get();
    const LevelDailyMiteHuntContainerController* row =
        master ? master->GetController<LevelDailyMiteHuntContainerController>() : nullptr;
    if (row && ui && _equipmentContainerPrefab.IsSet()) {
        const auto& containers = row->Containers();
        // The offset between neighbouring containers as seen on the canvas, taken as first minus
        // second: places at x = 100 and x = 300 give -200. The size is tested before the two
        // elements are read, and with fewer than two containers or no canvas the vector keeps its
        // initial value.
        engine::Vector3 spacing;
        if (const engine::Canvas* canvas = ui->GetCanvas();
            canvas && containers.size() >= 2 && containers[0] && containers[1])
            spacing = Utils::WorldToUISpace(*canvas, containers[0]->GetTransform().Position()) -
                      Utils::WorldToUISpace(*canvas, containers[1]->GetTransform().Position());
        for (const auto& container : containers) {
            // One label for each container; Init gets the display, the container it belongs to and
            // the shared spacing.
            engine::GameObject* made = engine::Instantiate(_equipmentContainerPrefab.Path, _equipmentContainer.Get());
            if (auto* label = made ? made->GetComponent<GameSceneUiEquipmentDailyMiteHuntContainer>() : nullptr)
                label->Init(ui, container.Get(), spacing);
        }
    }
    if (engine::GameObject* go = _go.Get()) GameSceneUiEquipmentMiteBonus::PlayStartSign(*go);
}

void GameSceneUiEquipmentDailyMiteHunt::OnEnd(const LevelEndEvent&) {
    // Clears the container labels; the score rows made in OnStart live under another parent and
    // stay.
    if (engine::Transform* labels = _equipmentContainer.Get()) Utils::ClearChildObjects(*labels);
}

// Shows either the seconds or the mites left in the same text, depending on whether time remains,
// and rewrites a text only when its number has changed.
void GameSceneUiEquipmentDailyMiteHunt::Update() {
    const LevelDailyMiteHuntController* hunt = _miteHuntController.Get();
    if (!hunt) return;
    // The share of time left: 15 of 60 seconds gives 0.25. A total of zero is caught before the
    // division and counts as time being up.
    const float ratio = hunt->Time() != 0 ? hunt->Timer / static_cast<float>(hunt->Time()) : 0;
    engine::Text* timer = _titleTimer.Get();
    if (ratio <= 0) {
        const LevelMiteController* mites = _miteController.Get();
        const int left = mites ? mites->CountCurrent() : 0;
        if (timer && left != _shownMites) timer->SetText(FormatText(_loc, {std::to_string(left)}));
        _shownMites = left;
        // Forgets the other branch's number, because both write to one text and a switch back has
        // to write it again even if the number is the same.
        _shownTimer = -1;
        SetShown(_timerPic.Get(), false);
        SetShown(_mitePic.Get(), true);
    } else {
        // The fraction is cut off, so 9.8 shows as 9 and the last part of a second as 0.
        const auto seconds = static_cast<long long>(hunt->Timer);
        if (timer && seconds != _shownTimer) timer->SetText(std::to_string(seconds));
        _shownTimer = seconds;
        _shownMites = -1;
        SetShown(_timerPic.Get(), true);
        SetShown(_mitePic.Get(), false);
    }
    if (engine::Text* score = _titleScore.Get(); score && hunt->Record != _shownScore)
        score->SetText(std::to_string(hunt->Record));
    _shownScore = hunt->Record;
    // The bar gets the ratio as it is, with no clamping here.
    if (FillRectTransformUi* bar = _rectTimer.Get()) bar->SetValue(ratio);
}

/*
 * Runs the bonus hunt's panel through its phases by events. Controller initialization supplies the
 * controllers, level start opens the choice phase with one best-time row per record type, a
 * selection sets the icon, and the bonus start swaps to the game phase, where Update writes the
 * running time. Pictures are looked up by record type in one list, which ExchangeTypeIcon can
 * change along with the rows already made. The initialize event has to come before the start
 * event, or no rows are made.
 */
#include "game/level/display/GameSceneUiEquipmentMiteBonus.h"

#include "engine/tween/Tweens.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/time/TimeHelper.h"
#include "game/level/LevelBonusMiteController.h"
#include "game/level/LevelEvents.h"
#include "game/level/LevelMaster.h"
#include "game/level/LevelMiteController.h"
#include "game/level/display/GameSceneUi.h"
#include "game/level/display/GameSceneUiEquipmentDailyMiteHuntScoreEquipmentType.h"
#include "game/level/display/GameSceneUiEquipmentMiteBonusNewRecord.h"

namespace {
constexpr float SignTime = 0.3f;
constexpr float SignSwell = 1.4f;

// Lets the phase switches below skip objects that are not set.
void SetActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}
}  // namespace

StageRecordType GameSceneUiEquipmentMiteBonus::RecordTypeOf(int tool) {
    switch (static_cast<LevelEquipmentType>(tool)) {
        case LevelEquipmentType::Gofra: return StageRecordType::MiteHuntGofraCollect;
        case LevelEquipmentType::Crossbow: return StageRecordType::MiteHuntCrossbowCollect;
        case LevelEquipmentType::FlameThrower: return StageRecordType::MiteHuntFlameThrowerCollect;
        // The hand has no case of its own and lands here.
        default: return StageRecordType::MiteHuntHandCollect;
    }
}

void GameSceneUiEquipmentMiteBonus::PlayStartSign(engine::GameObject& go) {
    go.SetActive(true);
    engine::Sequence sign = engine::Tweens::NewSequence();
    sign.Append(engine::Tweens::Scale(go.GetTransform(), SignSwell, SignTime));
    sign.Append(engine::Tweens::Scale(go.GetTransform(), 1.0f, SignTime));
    // Runs after both scalings, 0.6 seconds in. The scale is back at 1 by then, so the next
    // showing starts from normal size. The reference covers an object destroyed in the meantime.
    sign.AppendCallback([ref = engine::Ref<engine::GameObject>(&go)] {
        if (engine::GameObject* shown = ref.Get()) shown->SetActive(false);
    });
    // Ties the sequence to the sign's transform, so that killing the tweens of that transform also
    // stops it.
    sign.SetTarget(&go.GetTransform());
}

void GameSceneUiEquipmentMiteBonus::Awake() {
    // The sign and both phases start hidden, whatever state they were saved in, and wait for their
    // events.
    SetActive(_go.Get(), false);
    SetActive(_gamePhase.Get(), false);
    SetActive(_selectPhase.Get(), false);
    _subscriber.Subscribe(
        EventHandler<LevelBonusMiteNewRecordEvent>::Bind<&GameSceneUiEquipmentMiteBonus::OnNewRecord>(this));
    _subscriber.Subscribe(
        EventHandler<LevelEquipmentSelectEvent>::Bind<&GameSceneUiEquipmentMiteBonus::OnSelect>(this));
    _subscriber.Subscribe(
        EventHandler<LevelControllerInitializeEvent>::Bind<&GameSceneUiEquipmentMiteBonus::OnInitialize>(this));
    _subscriber.Subscribe(EventHandler<LevelStartEvent>::Bind<&GameSceneUiEquipmentMiteBonus::OnStart>(this));
    _subscriber.Subscribe(
        EventHandler<LevelBonusMiteStartEvent>::Bind<&GameSceneUiEquipmentMiteBonus::OnBonusStart>(this));
    _subscriber.Subscribe(EventHandler<LevelPreStartEvent>::Bind<&GameSceneUiEquipmentMiteBonus::OnPreStart>(this));
}

const GameSceneUiEquipmentMiteBonus::RecordPicture* GameSceneUiEquipmentMiteBonus::PictureIn(
    const std::vector<RecordPicture>& pictures, StageRecordType type) {
    // The order of the list matters if a type occurs twice: the first entry wins. The pointer
    // leads into the given list and holds only as long as that list is unchanged.
    for (const RecordPicture& picture : pictures)
        if (picture.Type() == type) return &picture;
    return nullptr;
}

const GameSceneUiEquipmentMiteBonus::RecordPicture* GameSceneUiEquipmentMiteBonus::PictureOf(
    StageRecordType type) const {
    return PictureIn(_recordsPicture, type);
}

void GameSceneUiEquipmentMiteBonus::OnInitialize(const LevelControllerInitializeEvent& e) {
    Master = e.Master;
    LevelMaster* master = Master.Get();
    // Without a master both controllers become null, and the handlers and Update below skip what
    // depends on them.
    _bonusLevelController = master ? master->GetController<LevelBonusMiteController>() : nullptr;
    _miteController = master ? master->GetController<LevelMiteController>() : nullptr;
}

void GameSceneUiEquipmentMiteBonus::OnPreStart(const LevelPreStartEvent&) {
    // The level progress panel is taken off the display before the level starts, leaving the place
    // to this one.
    if (GameSceneUi* ui = _ui.Get()) ui->DestroyEquipment(GameSceneUiEquipmentType::LevelProgress);
}

void GameSceneUiEquipmentMiteBonus::OnStart(const LevelStartEvent& e) {
    _stage = e.Stage;
    SetActive(_gamePhase.Get(), false);
    SetActive(_selectPhase.Get(), true);
    const LevelBonusMiteController* bonus = _bonusLevelController.Get();
    // The phases are switched before this check, so the choice phase opens even when no rows can
    // be made.
    if (!bonus || !_stage || !_equipmentScorePrefab.IsSet()) return;
    for (StageRecordType type : bonus->RecordsTypes()) {
        engine::GameObject* made = engine::Instantiate(_equipmentScorePrefab.Path, _equipmentsScoreContainer.Get());
        auto* row = made ? made->GetComponent<GameSceneUiEquipmentDailyMiteHuntScoreEquipmentType>() : nullptr;
        if (!row) continue;
        const RecordPicture* picture = PictureOf(type);
        // A type missing from the list gets an empty sprite, which hides the row's picture but
        // leaves its time readable.
        row->Init(type, TimeHelper::FormatTimeLeftNumber(bonus->GetRecordTime(type), false, false),
                  picture ? picture->Picture() : std::string());
    }
}

void GameSceneUiEquipmentMiteBonus::OnSelect(const LevelEquipmentSelectEvent& e) {
    const RecordPicture* picture = PictureOf(RecordTypeOf(static_cast<int>(e.Type)));
    // With no picture for the tool, the icon keeps the sprite it had.
    if (engine::Image* icon = _icon.Get(); icon && picture) icon->SetSprite(picture->Picture());
}

void GameSceneUiEquipmentMiteBonus::OnBonusStart(const LevelBonusMiteStartEvent&) {
    SetActive(_selectPhase.Get(), false);
    SetActive(_gamePhase.Get(), true);
    const LevelBonusMiteController* bonus = _bonusLevelController.Get();
    // Read at the bonus start, when the tool has been chosen, because the best time shown is the
    // one for the controller's current record type.
    if (engine::Text* best = _titleBestScore.Get(); best && bonus)
        best->SetText(TimeHelper::FormatTimeLeftNumber(bonus->GetRecordTime(bonus->CurrentRecordType()), false, false));
    if (engine::GameObject* go = _go.Get()) PlayStartSign(*go);
}

void GameSceneUiEquipmentMiteBonus::Update() {
    const LevelBonusMiteController* bonus = _bonusLevelController.Get();
    engine::Text* score = _titleScore.Get();
    if (!bonus || !score) return;
    // Dropping the fraction makes 12.0 to 12.9 all count as 12, so the text is built once for that
    // second and not in each frame. The starting value of -1 lets second 0 be written too.
    const auto seconds = static_cast<long long>(bonus->Timer());
    if (seconds == _shownSeconds) return;  // the text changes once a second
    _shownSeconds = seconds;
    score->SetText(TimeHelper::FormatTimeLeftNumber(seconds, false, false));
}

void GameSceneUiEquipmentMiteBonus::OnNewRecord(const LevelBonusMiteNewRecordEvent& e) {
    if (_newRecPrefab.IsSet()) {
        engine::GameObject* made = engine::Instantiate(_newRecPrefab.Path, &GetTransform());
        if (made) {
            // The pop-up is a child of the panel but appears where the start sign sits. The sign
            // is usually hidden by now; its transform still gives the position.
            if (const engine::GameObject* go = _go.Get())
                made->GetTransform().SetPosition(go->GetTransform().Position());
            // Init also starts the pop-up's countdown to its own removal, so nothing here has to
            // keep track of it.
            if (auto* popup = made->GetComponent<GameSceneUiEquipmentMiteBonusNewRecord>())
                popup->Init(std::to_string(e.GoldGet));
        }
    }
    // Outside the prefab check, so the sound plays even without a pop-up.
    if (AudioManager* audio = Manager<AudioManager>::Instance()) audio->PlayOneShot("coins");
}

// Changes the list first, so rows and icons set later get the new sprite, then the rows already on
// display.
void GameSceneUiEquipmentMiteBonus::ExchangeTypeIcon(StageRecordType type, const std::string& sprite) {
    for (RecordPicture& picture : _recordsPicture)
        if (picture.Type() == type) {
            picture.SetPicture(sprite);
            // Stops at the first match, the same entry PictureIn would return.
            break;
        }
    engine::Transform* container = _equipmentsScoreContainer.Get();
    if (!container) return;
    // No early stop here: each row of that type is updated, and children without the row component
    // are passed over.
    for (int i = 0; i < container->ChildCount(); ++i)
        if (auto* row = container->GetChild(i)
                            ->GetGameObject()
                            .GetComponent<GameSceneUiEquipmentDailyMiteHuntScoreEquipmentType>();
            row && row->Type() == type)
            row->SetPicture(sprite);
}

void GameSceneUiEquipmentMiteBonus::DisableRecords() {
    // Nothing in this class clears the flag, so IsDisabled stays true from here on.
    _disabled = true;
    SetActive(_root.Get(), false);
}

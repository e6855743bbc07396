/*
 * Swaps icons on two pieces of level interface when the level carries the NewYear tag. Each Dress
 * waits a frame before it reads its control, then stops if the event is over. When the control is
 * missing or the level is an ordinary one, it destroys its own object.
 */
#include "game/meta/newyear/NewYearEventDisplayHooks.h"

#include "engine/core/World.h"
#include "game/level/LevelMaster.h"
#include "game/meta/newyear/NewYearEventHook.h"
#include "game/profile/Level.h"
#include "game/profile/data/Level.h"

namespace {
bool IsNewYearLevel(const LevelMaster* master) {
    // A level without its Static data counts as an ordinary one.
    if (!master || !master->Level() || !master->Level()->Static) return false;
    return master->Level()->Static->HasTag(Data::Level::LevelTag::NewYear);
}
}  // namespace

engine::Routine NewYearEventGameSceneUiEquipmentMiteBonus::Dress() {
    co_await engine::NextFrame();
    if (RemoveWhenNewYearEventOver(*this)) co_return;
    GameSceneUiEquipmentMiteBonus* panel = _controller.Get();
    if (!panel || !IsNewYearLevel(panel->Master.Get())) {
        engine::Destroy(&GetGameObject());
        co_return;
    }
    co_await engine::NextFrame();
    // Looked up again after the second wait, because the panel may have gone during that frame.
    if (GameSceneUiEquipmentMiteBonus* still = _controller.Get())
        still->ExchangeTypeIcon(StageRecordType::MiteHuntFlameThrowerCollect, _exchangeSprite);
    if (engine::Image* target = _target.Get()) target->SetSprite(_exchangeSprite);
}

engine::Routine NewYearEventGameSceneUiEquipmentToolsSelectorButton::Dress() {
    co_await engine::NextFrame();
    if (RemoveWhenNewYearEventOver(*this)) co_return;
    GameSceneUiEquipmentToolsSelectorButton* button = _gameSceneUiEquipmentToolsSelectorButton.Get();
    if (!button || !IsNewYearLevel(button->Master())) {
        engine::Destroy(&GetGameObject());
        co_return;
    }
    if (engine::Image* target = _target.Get()) target->SetSprite(_exchangeSprite);
}

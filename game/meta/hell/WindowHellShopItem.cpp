/*
 * Fills one shop row from a building and the current player's hell. Init first works out whether
 * the building is locked, owned or complete, and the buttons, lock mark, stars and caption all
 * follow from those flags. A press passes the row and its building to the action that Init stored.
 */
#include "game/meta/hell/WindowHellShopItem.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "game/profile/Player.h"
#include "game/profile/ProfilerController.h"
#include "game/profile/data/ProviderManager.h"
#include "game/ui/windows/LocalizedText.h"

namespace {
void SetActive(engine::GameObject* obj, bool active) {
    if (obj) obj->SetActive(active);
}
}  // namespace

void WindowHellShopItem::Init(std::shared_ptr<Data::HellBuilding> building, Action action) {
    _action = std::move(action);
    _building = std::move(building);
    const Core::Profile::Player* player = ProfilerController::Current();
    // The action and building are already stored here, but without a building or player the
    // widgets keep their previous look.
    if (!_building || !player) return;
    const Core::Profile::Hell& hell = player->Hell;
    const bool locked = hell.Level < _building->RequireLevel();
    const bool owned = hell.HasBuilding(_building.get());
    // Complete means owned with no further level to buy, so the buy button gives way to the
    // complete one.
    const bool complete = !_building->NextLevel() && hell.HasBuildingType(_building->BuildingType()) && owned;
    SetLocalizedText(_title.Get(), _building->IdCommon());
    if (engine::Image* picture = _picture.Get()) {
        picture->SetSprite(_building->Picture());
        picture->GetGameObject().SetActive(!locked);
    }
    if (engine::Image* mark = _lock.Get()) mark->GetGameObject().SetActive(locked && !complete);
    SetActive(_lockButton.Get(), locked);
    // A failure in formatting the lock caption is only logged, so that the buttons, price and
    // stars below are still set.
    try {
        // Levels are stored from zero and shown from one: a required level of 4 reads as 5.
        SetLocalizedFormat(_lockTitle.Get(), "window_hell_shop_building_unlock",
                           std::to_string(_building->RequireLevel() + 1));
    } catch (const std::exception& error) {
        engine::Log::Error(error.what());
    }
    SetActive(_buyButton.Get(), !complete && !locked);
    if (engine::Text* price = _buyPrice.Get())
        price->SetText(
            std::to_string(Manager<ProviderManager>::Instance()->Data().HellData().GetBuildPrice(_building.get())));
    SetActive(_completeButton.Get(), complete);
    // An owned building counts its own level, so level 0 gives one star. One not yet owned shows
    // the levels beneath it: level 2 gives two stars and the upgrade caption, level 0 gives none
    // and the buy caption.
    const int stars = owned ? _building->Level() + 1 : _building->Level();
    SetLocalizedText(_butButtonText.Get(),
                     stars != 0 ? "window_hell_shop_building_upgrade" : "window_hell_shop_building_buy");
    if (WindowHellShopStars* strip = _stars.Get()) strip->Init(stars);
}

void WindowHellShopItem::OnClick() {
    if (_action) _action(*this, _building);
}

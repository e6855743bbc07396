/*
 * Keeps which skins the player's fruits own and wear, and tells the game when the look changes.
 * Skins arrive as plain names: the static tables give the owner fruit, AddGetFruit finds or
 * creates its profile record, and the record takes the skin. Changes are saved through the profile
 * controller, and the batch methods publish one skin-change event at their end rather than one per
 * fruit.
 */
#include "game/profile/FruitsProgress.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/core/events/EventManager.h"
#include "game/profile/ProfileEvents.h"
#include "game/profile/ProfilerController.h"
#include "game/profile/data/ProviderManager.h"
#include "game/profile/data/ShopPack.h"
#include "game/profile/records/FruitsProgress.h"

namespace Core::Profile {

namespace {
FruitData& FruitTables() { return Manager<ProviderManager>::Instance()->Data().FruitData(); }

void AnnounceSkinChange() {
    if (EventManager* bus = Manager<EventManager>::Instance()) bus->Publish(EventFruitChangeSkinEvent{});
}
}  // namespace

Fruit::Fruit(const Dto::Profile::Fruit& saved, std::shared_ptr<Data::Fruit> data) : Static(std::move(data)) {
    // A saved skin that the static fruit no longer lists is dropped, which leaves the fruit plain.
    if (saved.Skin && Static->ListsSkin(*saved.Skin)) Skin = *saved.Skin;
    for (const std::string& skin : Dto::Profile::EntriesOf(saved.Skins))
        if (Static->ListsSkin(skin)) Skins.push_back(skin);
}

void Fruit::AddSkin(const std::string& skin) {
    if (HasSkin(skin) || !Static->ListsSkin(skin)) return;
    Skins.push_back(skin);
    // The size is 1 only right after the first skin was added, so later skins are owned without
    // being put on.
    if (Skins.size() == 1) SetSkin(skin, true);
    Save();
}

void Fruit::SetSkin(const std::string& skin, bool save) {
    if (!Static->ListsSkin(skin)) return;
    Skin = skin;
    if (save) Save();
}

void Fruit::RemoveSkin() {
    // Only the worn skin is cleared; the owned ones stay in Skins.
    Skin.clear();
    Save();
}

bool Fruit::HasSkin(const std::string& skin) const {
    return std::find(Skins.begin(), Skins.end(), skin) != Skins.end();
}

void Fruit::Save() { ProfilerController::SaveProfile(); }

FruitsProgress::FruitsProgress(const Dto::Profile::FruitsProgress* saved) {
    if (!saved) return;
    // Saved fruits without static data are skipped, so Static is set on the records made here.
    for (const Dto::Profile::Fruit& entry : Dto::Profile::EntriesOf(saved->Fruits))
        if (auto fruit = FruitTables().GetFruit(entry.Id)) Fruits.push_back(std::make_shared<Fruit>(entry, fruit));
}

std::shared_ptr<Fruit> FruitsProgress::AddGetFruit(FruitsType type) {
    return AddGetFruit(FruitTables().GetFruit(type));
}

std::shared_ptr<Fruit> FruitsProgress::AddGetFruit(const std::shared_ptr<Data::Fruit>& fruit) {
    if (!fruit) return nullptr;
    // One record per id is kept by searching first; only a newly made record causes a save.
    for (const auto& owned : Fruits)
        if (owned->Static->Id() == fruit->Id()) return owned;
    Fruits.push_back(std::make_shared<Fruit>(fruit));
    Save();
    return Fruits.back();
}

void FruitsProgress::AddSkins(const std::vector<std::string>& skins) {
    bool changed = false;
    for (const std::string& skin : skins) {
        const auto owner = FruitTables().GetFruitBySkin(skin);
        if (!owner) {
            engine::Log::Error("fruit " + skin + " has no owner fruit ");
            continue;
        }
        const auto fruit = AddGetFruit(owner);
        // Comparing the worn skin before and after shows whether AddSkin put it on. Two new skins
        // for a fruit that owns none change it once, with the first, and lead to one event.
        const std::string worn = fruit->Skin;
        fruit->AddSkin(skin);
        changed |= fruit->Skin != worn;
    }
    if (changed) AnnounceSkinChange();
}

void FruitsProgress::SetSkin(const std::vector<std::string>& skins) {
    // Passing false holds back the save for each fruit, so the whole outfit is written by the Save
    // below. The event goes out even if the fruits already wore these skins.
    for (const std::string& skin : skins)
        if (const auto owner = FruitTables().GetFruitBySkin(skin)) AddGetFruit(owner)->SetSkin(skin, false);
    Save();
    AnnounceSkinChange();
}

void FruitsProgress::RemoveSkin() {
    for (const auto& fruit : Fruits) fruit->RemoveSkin();
    AnnounceSkinChange();
}

bool FruitsProgress::IsEquip(const ShopPackFruitSkin& pack) const {
    // True when every skin of the pack is worn by some fruit, and so also for a pack without
    // skins.
    return std::all_of(pack.Skins().begin(), pack.Skins().end(), [&](const std::string& skin) {
        return std::any_of(Fruits.begin(), Fruits.end(), [&](const auto& fruit) { return fruit->Skin == skin; });
    });
}

// Not a pure query: an owner fruit without a record gets one, which is saved. Skins without an
// owner fruit are passed over, so an empty list gives true.
bool FruitsProgress::HasSkins(const std::vector<std::string>& skins) {
    for (const std::string& skin : skins) {
        const auto owner = FruitTables().GetFruitBySkin(skin);
        if (owner && !AddGetFruit(owner)->HasSkin(skin)) return false;
    }
    return true;
}

void FruitsProgress::Save() { ProfilerController::SaveProfile(); }

}  // namespace Core::Profile

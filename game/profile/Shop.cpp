/*
 * Keeps the player's purchase and offer records, each tied to its static pack or offer in the shop
 * tables. The constructor rebuilds them from a save and drops those whose static entry is not
 * found; Initialize then gives bought fruit skins back to the player and adds a record for each
 * static offer not yet tracked. Which offers are available depends on the number of the last
 * completed stage. The setters and buying methods end by saving the whole profile, not just the
 * shop.
 */
#include "game/profile/Shop.h"

#include "game/profile/ProfilerController.h"
#include "game/profile/Stage.h"
#include "game/profile/data/ProviderManager.h"
#include "game/profile/records/Shop.h"

namespace Core::Profile {

namespace {
ShopData& ShopTables() { return Manager<ProviderManager>::Instance()->Data().ShopData(); }
}  // namespace

Purchase::Purchase(const Dto::Profile::Purchase& saved, std::shared_ptr<ShopPack> pack)
    : Static(std::move(pack)), Sale(saved.Sale), Brought(saved.Brought), Count(saved.Count),
      OfferShowed(saved.OfferShowed), AdsShower(saved.AdsShower) {}

void Purchase::Buy() {
    // Brought stays true from the first purchase on, while Count goes up with each one.
    Brought = true;
    ++Count;
    Save();
}

void Purchase::SetOfferShowed() {
    OfferShowed = true;
    Save();
}

void Purchase::SetSale(float sale) {
    Sale = sale;
    Save();
}

void Purchase::SetAds(int count) {
    AdsShower = count;
    Save();
}

void Purchase::Save() { ProfilerController::SaveProfile(); }

Offer::Offer(const Dto::Profile::Offer& saved, std::shared_ptr<ShopOffer> offer)
    : Static(std::move(offer)), Count(saved.Count) {}

// Count is the index of the current requirement step, so with three steps 0 to 2 are open and 3 is
// complete. An offer with no static entry, or with no steps at all, counts as complete.
bool Offer::IsCompleted() const { return !Static || Count >= static_cast<int>(Static->Requirements().size()); }

void Offer::Save() { ProfilerController::SaveProfile(); }

Shop::Shop(const Dto::Profile::Shop* saved) {
    if (!saved) return;
    const ShopData& data = ShopTables();
    // A pack id that the tables do not know is skipped, so each record built here has a static
    // pack, which GetPurchase and Initialize read without a check.
    for (const Dto::Profile::Purchase& entry : Dto::Profile::EntriesOf(saved->Purchases))
        if (auto pack = data.GetPack(entry.Id)) Purchases.push_back(std::make_shared<Purchase>(entry, pack));
    for (const Dto::Profile::Offer& entry : Dto::Profile::EntriesOf(saved->Offers)) {
        if (!entry.Id) continue;
        auto offer = data.GetOfferByPack(*entry.Id);
        if (!offer) continue;
        // Offers are matched by pointer to the shared static entry. If two saved records lead to
        // the same offer, the first one wins and its Count is kept.
        const bool known =
            std::any_of(Offers.begin(), Offers.end(), [&](const auto& record) { return record->Static == offer; });
        if (!known) Offers.push_back(std::make_shared<Offer>(entry, offer));
    }
}

// Reads the current player, so one must be set for the skins to be restored; without one they are
// skipped, but the missing offers are still added. It does not save.
void Shop::Initialize() {
    Player* player = ProfilerController::Current();
    for (const auto& purchase : Purchases) {
        if (!purchase->Brought || purchase->Static->Type() != ShopPackType::FruitSkins) continue;
        // The pack type alone does not give access to the skins, so the cast has to succeed as
        // well.
        if (const auto* pack = dynamic_cast<const ShopPackFruitSkin*>(purchase->Static.get()); pack && player)
            player->FruitProgress.AddSkins(pack->Skins());
    }
    for (const auto& offer : ShopTables().Offers()) {
        // Records restored by the constructor are recognised here and keep their progress; calling
        // this again adds no duplicates.
        if (!offer) continue;
        const bool known =
            std::any_of(Offers.begin(), Offers.end(), [&](const auto& record) { return record->Static == offer; });
        if (!known) Offers.push_back(std::make_shared<Offer>(offer));
    }
}

// Gives 0 when there is no player or no completed stage, so a stage requirement is then tested
// against 0.
int Shop::ProgressMeasure() {
    const Player* player = ProfilerController::Current();
    const Stage* stage = player ? player->Progress.LastCompletedStage() : nullptr;
    return stage ? stage->Number : 0;
}

// Tests only the step the offer stands at: with Count 1 it is the second requirement, and the
// first is not looked at again. Static must be set, which GetAvailableOffers checks before
// calling.
bool Shop::CheckShopPackRequirement(const Offer& offer) const {
    const std::vector<RequirementContainer>& steps = offer.Static->Requirements();
    if (steps.empty()) return true;
    if (offer.Count >= static_cast<int>(steps.size())) return false;
    const RequirementContainer& step = steps[static_cast<size_t>(offer.Count)];
    // A step of a kind other than Stage is never met here.
    return step.Type == RequirementType::Stage && step.IsMet(ProgressMeasure());
}

bool Shop::CheckShopPackRequirement(const ShopPack& pack) const {
    if (pack.Requirements().empty()) return true;
    // The first Stage requirement decides alone. A pack that has requirements but none of that
    // kind stays closed.
    for (const RequirementContainer& requirement : pack.Requirements())
        if (requirement.Type == RequirementType::Stage) return requirement.IsMet(ProgressMeasure());
    return false;
}

std::vector<std::shared_ptr<Offer>> Shop::GetAvailableOffers() const {
    std::vector<std::shared_ptr<Offer>> available;
    // The China build gets no offers, whatever the progress.
    if (Manager<ProviderManager>::Instance()->Data().SettingsData().BuildType() == ::BuildType::China) return available;
    // The null tests come before the calls that dereference the offer's static entry and its pack,
    // so their order matters. The offer's current step and the pack's own requirement must both be
    // met.
    for (const auto& offer : Offers)
        if (offer->Static && CheckShopPackRequirement(*offer) && offer->Static->Pack() &&
            CheckShopPackRequirement(*offer->Static->Pack()) && !offer->IsCompleted())
            available.push_back(offer);
    return available;
}

// Gives the existing record or creates and saves a new one, so a pack has one record at most; an
// unknown id gives null.
std::shared_ptr<Purchase> Shop::AddPurchase(std::string_view packId) {
    if (auto existing = GetPurchase(packId)) return existing;
    auto pack = ShopTables().GetPack(packId);
    if (!pack) return nullptr;
    Purchases.push_back(std::make_shared<Purchase>(std::move(pack)));
    Save();
    return Purchases.back();
}

std::shared_ptr<Purchase> Shop::Buy(const std::shared_ptr<ShopPack>& pack) {
    if (!pack) return nullptr;
    auto purchase = GetPurchase(pack->Id());
    if (!purchase) {
        purchase = std::make_shared<Purchase>(pack);
        Purchases.push_back(purchase);
    }
    // Set directly rather than through Purchase::Buy; the one save below covers both a newly added
    // record and its counters.
    purchase->Brought = true;
    ++purchase->Count;
    Save();
    return purchase;
}

std::shared_ptr<Purchase> Shop::GetPurchase(std::string_view packId) const {
    for (const auto& purchase : Purchases)
        if (purchase->Static->Id() == packId) return purchase;
    return nullptr;
}

// A record alone does not mean the pack was bought: SetSale and SetAds create one as well, so the
// flag has to be checked.
bool Shop::HasBrought(std::string_view packId) const {
    const auto purchase = GetPurchase(packId);
    return purchase && purchase->Brought;
}

// Creates the record if needed, so a sale can be stored for a pack not bought yet; an unknown id
// changes nothing.
void Shop::SetSale(std::string_view packId, float sale) {
    if (const auto purchase = AddPurchase(packId)) purchase->SetSale(sale);
}

void Shop::SetAds(std::string_view packId, int count) {
    if (const auto purchase = AddPurchase(packId)) purchase->SetAds(count);
}

void Shop::Save() { ProfilerController::SaveProfile(); }

}  // namespace Core::Profile

/*
 * Simulates purchases from a catalogue and outcomes read out of the settings when the store is
 * created. Initialize makes the catalogue visible, and Buy schedules an answer that picks the
 * outcome, journals it and calls one of the two handlers. The scheduled answer holds the store
 * weakly, so dropping the last shared pointer cancels pending answers.
 */
#include "engine/services/StoreService.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/services/ServiceScheduler.h"
#include "engine/services/ServicesJournal.h"
#include "engine/services/ServicesSettings.h"

namespace engine {
namespace {

constexpr std::string_view Service = "store";

// Leaves `outcome` untouched when it returns false, so the caller must have set a default.
bool ReadOutcome(const Json& value, StoreService::Outcome& outcome) {
    const std::string name = value.is_string() ? value.get<std::string>() : std::string();
    if (name == "success") outcome = StoreService::Outcome::Success;
    else if (name == "failed") outcome = StoreService::Outcome::Failed;
    else if (name == "cancelled") outcome = StoreService::Outcome::Cancelled;
    else {
        Log::Warning("services.json: store outcome '" + DumpCompact(value) + "' is unknown; success is used");
        return false;
    }
    return true;
}

}  // namespace

const char* StoreService::OutcomeName(Outcome outcome) {
    switch (outcome) {
        case Outcome::Success: return "success";
        case Outcome::Failed: return "failed";
        case Outcome::Cancelled: return "cancelled";
    }
    return "success";
}

std::shared_ptr<StoreService> StoreService::Create(PurchasedHandler purchased, FailedHandler failed) {
    // The constructor is private, which rules out make_shared. The shared pointer must own the
    // store before Buy can use weak_from_this.
    std::shared_ptr<StoreService> store(new StoreService());
    store->_purchased = std::move(purchased);
    store->_failed = std::move(failed);
    const Json& settings = ServicesSettings::Section(Service);
    // A missing or non-numeric delay keeps the member's 0.5 seconds, and a negative one becomes 0.
    if (auto delay = settings.find("delay"); delay != settings.end() && delay->is_number())
        store->_delay = std::max(delay->get<double>(), 0.0);
    if (auto outcome = settings.find("outcome"); outcome != settings.end()) ReadOutcome(*outcome, store->_outcome);
    if (auto outcomes = settings.find("outcomes"); outcomes != settings.end() && outcomes->is_object())
        for (auto it = outcomes->begin(); it != outcomes->end(); ++it) {
            Outcome outcome = Outcome::Success;
            if (ReadOutcome(*it, outcome)) store->_outcomes.emplace_back(it.key(), outcome);
        }
    if (auto products = settings.find("products"); products != settings.end() && products->is_array())
        for (const Json& entry : *products) {
            // An entry without a text id could not be looked up, so it is skipped; price and
            // currency have defaults.
            if (!entry.is_object() || !entry.contains("id") || !entry["id"].is_string()) continue;
            Product product{entry["id"].get<std::string>(), entry.value("price", 0.0),
                            entry.value("currency", std::string("USD"))};
            store->_products.push_back(std::move(product));
        }
    return store;
}

void StoreService::Initialize() {
    _ready = true;
    ServicesJournal::Record(Service, "initialize", {{"products", static_cast<int>(_products.size())}});
}

StoreService::Outcome StoreService::OutcomeOf(std::string_view productId) const {
    // The catalogue check comes first: a product listed under "outcomes" but not under "products"
    // still fails, as does a purchase answered before Initialize.
    if (!GetProduct(productId)) return Outcome::Failed;
    for (const auto& [id, outcome] : _outcomes)
        if (id == productId) return outcome;
    return _outcome;
}

void StoreService::Buy(const std::string& productId) {
    ServicesJournal::Record(Service, "buy", {{"productId", productId}, {"delay", _delay}});
    std::weak_ptr<StoreService> self = weak_from_this();
    World::Current().System<ServiceScheduler>().After(_delay, [self, productId] {
        // The locked pointer also keeps the store alive while a handler runs, even if that handler
        // drops the caller's own reference.
        auto store = self.lock();
        if (!store) return;
        // The outcome is chosen when the answer falls due, not when Buy is called. With a delay of
        // 0.5, a Buy at 0 followed by Initialize at 0.2 finds the catalogue ready.
        const Outcome outcome = store->OutcomeOf(productId);
        ServicesJournal::Record(Service, OutcomeName(outcome), {{"productId", productId}});
        if (outcome == Outcome::Success) {
            if (store->_purchased) store->_purchased(productId);
        } else if (store->_failed) {
            store->_failed(productId, outcome);
        }
    });
}

// The pointer refers into the product list, which is filled in Create and not changed afterwards,
// so it holds as long as the store does.
const StoreService::Product* StoreService::GetProduct(std::string_view productId) const {
    if (!_ready) return nullptr;
    const auto found =
        std::find_if(_products.begin(), _products.end(), [&](const Product& p) { return p.Id == productId; });
    return found == _products.end() ? nullptr : &*found;
}

}  // namespace engine

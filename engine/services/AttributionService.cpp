/*
 * Journals the start of the service and the ad impressions passed as JSON text, with one
 * process-wide flag, set by Initialize and cleared by Reset, deciding whether an impression is
 * accepted.
 */
#include "engine/services/AttributionService.h"

#include "engine/serial/Json.h"
#include "engine/services/ServicesJournal.h"

namespace engine {
namespace {

constexpr std::string_view Service = "attribution";
bool initialized = false;

}  // namespace

void AttributionService::Initialize(std::string_view appToken) {
    ServicesJournal::Record(Service, initialized ? "initAgain" : "init", {{"appToken", appToken}});
    initialized = true;
}

bool AttributionService::IsInitialized() { return initialized; }

void AttributionService::TrackAdImpression(std::string_view json) {
    Json impression;
    // A broken record is the caller's fault, not the player's: it is recorded, never fatal.
    const bool parsed = ParseJson(json, "ad impression", impression) && impression.is_object();
    // Text that does not parse and valid JSON of another kind, such as [1], both give
    // "notAnObject"; before initialisation the reason is "notInitialized" whatever the text.
    if (!initialized || !parsed) {
        ServicesJournal::Record(Service, "impressionDropped",
                                {{"reason", initialized ? "notAnObject" : "notInitialized"}});
        return;
    }
    ServicesJournal::Record(Service, "impression", {{"impression", std::move(impression)}});
}

void AttributionService::Reset() { initialized = false; }

}  // namespace engine

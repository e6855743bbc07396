#include "engine/services/InternetProbe.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/services/ServiceScheduler.h"
#include "engine/services/ServicesJournal.h"
#include "engine/services/ServicesSettings.h"

namespace engine {
namespace {

constexpr std::string_view Service = "internet";

}  // namespace

void InternetProbe::Request(std::function<void(bool reachable)> done) {
    const Json& settings = ServicesSettings::Section(Service);
    const bool reachable = ServicesSettings::Flag(settings, "reachable", true);
    const double delay = std::max(ServicesSettings::Number(settings, "delay", 0.0), 0.0);
    ServicesJournal::Record(Service, "probe");
    World::Current().System<ServiceScheduler>().After(delay, [reachable, done = std::move(done)] {
        ServicesJournal::Record(Service, reachable ? "reachable" : "unreachable");
        if (done) done(reachable);
    });
}

}  // namespace engine

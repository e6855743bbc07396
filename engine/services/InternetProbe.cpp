#include "engine/services/InternetProbe.h"

#include <algorithm>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/services/ServiceScheduler.h"
#include "engine/services/ServicesJournal.h"
#include "engine/services/ServicesSettings.h"

namespace engine {
namespace {

constexpr std::string_view Service = "internet";

// Who waits for which answer. The scheduled answer carries only its ticket, small enough for
// the job to be stored without an allocation.
struct Waiter {
    int Ticket;
    Ref<Object> Owner;
    void (*Answer)(Object& owner, bool reachable);
};

struct ProbeState {
    std::vector<Waiter> Waiting;
    int NextTicket = 0;
};

ProbeState& State() {
    static ProbeState state;
    return state;
}

void Deliver(int ticket, bool reachable) {
    ServicesJournal::Record(Service, reachable ? "reachable" : "unreachable");
    auto& waiting = State().Waiting;
    const auto found =
        std::find_if(waiting.begin(), waiting.end(), [ticket](const auto& w) { return w.Ticket == ticket; });
    if (found == waiting.end()) return;
    const Waiter answer = std::move(*found);
    waiting.erase(found);
    if (Object* owner = answer.Owner.Get()) answer.Answer(*owner, reachable);
}

}  // namespace

void InternetProbe::Request(Object& owner, Answer answer) {
    const Json& settings = ServicesSettings::Section(Service);
    const bool reachable = ServicesSettings::Flag(settings, "reachable", true);
    const double delay = std::max(ServicesSettings::Number(settings, "delay", 0.0), 0.0);
    ServicesJournal::Record(Service, "probe");
    ProbeState& state = State();
    // Owners that are gone wait for nothing (their answers may have been dropped with their world).
    std::erase_if(state.Waiting, [](const auto& w) { return !w.Owner; });
    const int ticket = state.NextTicket++;
    state.Waiting.push_back({ticket, Ref<Object>(&owner), answer});
    World::Current().System<ServiceScheduler>().After(delay, [ticket, reachable] { Deliver(ticket, reachable); });
}

}  // namespace engine

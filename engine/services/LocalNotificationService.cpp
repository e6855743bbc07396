/*
 * Keeps notification channels and a list of pending notifications in memory, mirrors them to a
 * JSON file and journals each notification once its local time has come. Public calls reach the
 * state through Loaded, which reads the file on first use and again when the data folder changes.
 * The pending list stays sorted by fire time, which lets DeliverDue look at its front alone on
 * most calls. Code that changes the list calls Refresh to update the cached earliest time, then
 * Save.
 */
#include "engine/services/LocalNotificationService.h"

#include <algorithm>
#include <optional>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/DataFolder.h"
#include "engine/serial/Json.h"
#include "engine/services/ServicesJournal.h"

namespace engine {
namespace {

constexpr std::string_view Service = "localNotifications";

struct Channel {
    std::string Id, Name, Description;
    int Importance = 0;
};

struct State {
    std::vector<Channel> Channels;
    std::vector<LocalNotification> Scheduled;
    int NextId = 1;
    unsigned Generation = 0;
    bool Loaded = false;
    long long EarliestDue = 0;  // no walk of the list on the frames before it
};

State& Current() {
    static State state;
    return state;
}

// The keys must match those FromJson reads, since this form is written to the file as well as to
// the journal.
Json ToJson(const LocalNotification& n) {
    return {{"id", n.Id},
            {"channel", n.Channel},
            {"title", n.Title},
            {"text", n.Text},
            {"smallIcon", n.SmallIcon},
            {"largeIcon", n.LargeIcon},
            {"fireTime", n.FireLocalSeconds}};
}

LocalNotification FromJson(const Json& json) {
    LocalNotification n;
    n.Id = json.value("id", 0);
    n.Channel = json.value("channel", "");
    n.Title = json.value("title", "");
    n.Text = json.value("text", "");
    n.SmallIcon = json.value("smallIcon", "");
    n.LargeIcon = json.value("largeIcon", "");
    // The type of the default decides the type that is read, so 0LL keeps the full 64-bit seconds.
    // A missing time becomes 0 and sorts before later ones.
    n.FireLocalSeconds = json.value("fireTime", 0LL);
    return n;
}

// Must follow each change to Scheduled, and relies on the list being sorted: its front is the
// earliest. The 0 for an empty list is never compared, because DeliverDue tests for emptiness
// first.
void Refresh(State& state) {
    state.EarliestDue = state.Scheduled.empty() ? 0 : state.Scheduled.front().FireLocalSeconds;
}

void Save(const State& state) {
    const auto file = DataFolder::FileFor(LocalNotificationService::FileName);
    // Without a file to write, the state lives in memory alone.
    if (!file) return;
    Json channels = Json::array();
    for (const Channel& c : state.Channels)
        channels.push_back(
            {{"id", c.Id}, {"name", c.Name}, {"description", c.Description}, {"importance", c.Importance}});
    Json scheduled = Json::array();
    for (const LocalNotification& n : state.Scheduled) scheduled.push_back(ToJson(n));
    const Json document = {{"nextId", state.NextId}, {"channels", channels}, {"scheduled", scheduled}};
    if (!WriteFileAtomically(*file, document.dump(1), false))
        Log::Error("LocalNotificationService: cannot write " + file->string());
}

// The state of the data folder in use, read again once the folder changed.
State& Loaded() {
    State& state = Current();
    // Both conditions matter: Loaded tells a state that was read from a fresh one, and Generation
    // tells whether it belongs to the folder now in use.
    if (state.Loaded && state.Generation == DataFolder::Generation()) return state;
    state = State{};
    // Marked before reading, so an absent or unreadable file leaves an empty state that later
    // calls reuse instead of trying the file again each time.
    state.Loaded = true;
    state.Generation = DataFolder::Generation();
    const auto file = DataFolder::FileFor(LocalNotificationService::FileName);
    std::error_code error;
    // The overload with an error code reports a failed lookup as false instead of throwing.
    if (!file || !std::filesystem::exists(*file, error)) return state;
    const auto text = ReadFile(*file);
    Json document;
    if (!text || !ParseJson(*text, file->string(), document) || !document.is_object()) {
        Log::Error("LocalNotificationService: " + file->string() + " is unreadable; no notification is kept");
        return state;
    }
    // Ids start at 1, so a stored 0 or negative number is raised to 1.
    state.NextId = std::max(document.value("nextId", 1), 1);
    for (const Json& c : document.value("channels", Json::array()))
        if (c.is_object())
            state.Channels.push_back(
                {c.value("id", ""), c.value("name", ""), c.value("description", ""), c.value("importance", 0)});
    for (const Json& n : document.value("scheduled", Json::array()))
        if (n.is_object()) state.Scheduled.push_back(FromJson(n));
    // The file's order is not relied on. A stable sort keeps equal fire times in their stored
    // order, which agrees with how Schedule places ties.
    std::stable_sort(state.Scheduled.begin(), state.Scheduled.end(),
                     [](const auto& a, const auto& b) { return a.FireLocalSeconds < b.FireLocalSeconds; });
    Refresh(state);
    return state;
}

}  // namespace

// With a UTC time of 1000 and an offset of 3600 the result is 4600, the scale on which
// FireLocalSeconds is compared.
long long LocalNotificationService::LocalNowSeconds() {
    const Clock& clock = Clock::Current();
    return clock.UtcNowSeconds() + clock.LocalOffsetSeconds();
}

void LocalNotificationService::RegisterChannel(std::string_view id, std::string_view name, std::string_view description,
                                               int importance) {
    State& state = Loaded();
    auto found =
        std::find_if(state.Channels.begin(), state.Channels.end(), [&](const Channel& c) { return c.Id == id; });
    Channel channel{std::string(id), std::string(name), std::string(description), importance};
    // A known id is overwritten in place, so the channel keeps its position and no id appears
    // twice through this call.
    if (found == state.Channels.end()) state.Channels.push_back(std::move(channel));
    else *found = std::move(channel);
    ServicesJournal::Record(Service, "channel",
                            {{"id", id}, {"name", name}, {"description", description}, {"importance", importance}});
    Save(state);
}

bool LocalNotificationService::HasChannel(std::string_view id) {
    const State& state = Loaded();
    return std::any_of(state.Channels.begin(), state.Channels.end(), [&](const Channel& c) { return c.Id == id; });
}

int LocalNotificationService::Schedule(LocalNotification notification) {
    State& state = Loaded();
    // An unregistered channel brings a warning and nothing more; the notification is still
    // scheduled.
    if (!HasChannel(notification.Channel))
        Log::Warning("LocalNotificationService: channel '" + notification.Channel + "' is not registered");
    // Replaces whatever id the caller set. It has to come before ToJson, so that the journal entry
    // carries the new id.
    notification.Id = state.NextId++;
    Json record = ToJson(notification);
    ServicesJournal::Record(Service, "schedule", record);
    // Finds the first entry that fires strictly later, so ties go behind those already there: a
    // 200 added to 100, 200, 200, 300 lands at index 3.
    const auto at =
        std::upper_bound(state.Scheduled.begin(), state.Scheduled.end(), notification.FireLocalSeconds,
                         [](long long time, const LocalNotification& n) { return time < n.FireLocalSeconds; });
    const int id = notification.Id;
    state.Scheduled.insert(at, std::move(notification));
    Refresh(state);
    Save(state);
    return id;
}

void LocalNotificationService::Cancel(int id) {
    State& state = Loaded();
    const auto removed = std::erase_if(state.Scheduled, [id](const LocalNotification& n) { return n.Id == id; });
    ServicesJournal::Record(Service, "cancel", {{"id", id}, {"found", removed > 0}});
    // An unknown id is journaled with "found" false, but the file is not rewritten.
    if (removed == 0) return;
    Refresh(state);
    Save(state);
}

void LocalNotificationService::CancelAll() {
    State& state = Loaded();
    ServicesJournal::Record(Service, "cancelAll", {{"count", state.Scheduled.size()}});
    // Channels and NextId stay, so ids given out before are not used again by the next Schedule.
    state.Scheduled.clear();
    Refresh(state);
    Save(state);
}

bool LocalNotificationService::IsScheduled(int id) {
    const State& state = Loaded();
    return std::any_of(state.Scheduled.begin(), state.Scheduled.end(),
                       [id](const LocalNotification& n) { return n.Id == id; });
}

// Returns a copy, which later scheduling or delivery does not alter.
std::vector<LocalNotification> LocalNotificationService::Scheduled() { return Loaded().Scheduled; }

void LocalNotificationService::DeliverDue() {
    State& state = Loaded();
    if (state.Scheduled.empty()) return;
    const long long now = LocalNowSeconds();
    // Past this test the front entry is due, so the loop below delivers at least one and the save
    // always has a change to write.
    if (now < state.EarliestDue) return;
    // The list is kept by fire time: the due ones lead it. Each leaves the file as it is
    // delivered, so a restart never delivers it again.
    size_t due = 0;
    while (due < state.Scheduled.size() && state.Scheduled[due].FireLocalSeconds <= now) {
        ServicesJournal::Record(Service, "delivered", ToJson(state.Scheduled[due]));
        ++due;
    }
    // With times 100, 200 and 300 and a now of 200, `due` is 2: the first two go in one erase and
    // the earliest time becomes 300.
    state.Scheduled.erase(state.Scheduled.begin(), state.Scheduled.begin() + static_cast<std::ptrdiff_t>(due));
    Refresh(state);
    Save(state);
}

// The file is left alone; clearing Loaded is what makes the next call read it.
void LocalNotificationService::Reset() { Current() = State{}; }

}  // namespace engine

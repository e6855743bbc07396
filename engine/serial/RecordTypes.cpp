/*
 * Keeps one process-wide table of record types and finds an entry by its base together with either
 * a name or a concrete type. Add stores an entry once and indexes it twice under a unique lock;
 * each Find searches one index under a shared lock. Entries are not removed or changed once
 * stored, so a returned pointer can be used after the lock is released.
 */
#include "engine/serial/RecordTypes.h"

#include <deque>
#include <map>
#include <mutex>
#include <shared_mutex>
#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace {

struct Registry {
    std::shared_mutex Mutex;
    // A deque keeps the entries in place, so the pointers handed out stay valid.
    std::deque<RecordTypes::Entry> Entries;
    std::map<std::type_index, std::map<std::string, const RecordTypes::Entry*, std::less<>>> ByName;
    std::map<std::pair<std::type_index, std::type_index>, const RecordTypes::Entry*> ByType;
};

// Function-local, so registrations from other files' static initialisers find it built.
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

bool RecordTypes::Add(Entry entry) {
    Registry& registry = TheRegistry();
    std::unique_lock lock(registry.Mutex);
    auto& names = registry.ByName[entry.Base];
    // Built before `entry` is moved from, because the second index still needs it afterwards.
    const std::pair typeKey{entry.Base, entry.Type};
    // Both checks are per base: one type may be registered under two bases, and one name may mean
    // a different type in each. A clash leaves the first registration in place.
    if (names.contains(entry.Name) || registry.ByType.contains(typeKey)) {
        Log::Error("RecordTypes: " + ReadableTypeName(entry.Type) + " as '" + entry.Name + "' for " +
                   ReadableTypeName(entry.Base) + " is already registered");
        return false;
    }
    const Entry& stored = registry.Entries.emplace_back(std::move(entry));
    names.emplace(stored.Name, &stored);
    registry.ByType.emplace(typeKey, &stored);
    return true;
}

const RecordTypes::Entry* RecordTypes::Find(std::type_index base, std::string_view name) {
    Registry& registry = TheRegistry();
    std::shared_lock lock(registry.Mutex);
    const auto names = registry.ByName.find(base);
    if (names == registry.ByName.end()) return nullptr;
    // The inner map's std::less<> compares a string_view directly, with no temporary std::string.
    const auto it = names->second.find(name);
    return it == names->second.end() ? nullptr : it->second;
}

const RecordTypes::Entry* RecordTypes::Find(std::type_index base, std::type_index type) {
    Registry& registry = TheRegistry();
    std::shared_lock lock(registry.Mutex);
    const auto it = registry.ByType.find({base, type});
    return it == registry.ByType.end() ? nullptr : it->second;
}

}  // namespace engine

/*
 * Finds the JSON members that no field of a record took and warns about them. A cheap count
 * decides first whether any exist, so ReadFields collects the field names only when there is
 * something to report.
 */
#include "engine/serial/FieldReader.h"

#include <algorithm>
#include <mutex>
#include <set>
#include <string>
#include <utility>

namespace engine {
namespace {

bool IsMarker(const std::string& key) { return !key.empty() && key.front() == '$'; }

bool FirstReport(std::type_index type, const std::string& name) {
    // The set is shared by every reader in the process, hence the lock.
    static std::mutex mutex;
    static std::set<std::pair<std::type_index, std::string>> reported;
    std::lock_guard lock(mutex);
    return reported.emplace(type, name).second;
}

}  // namespace

bool FieldReader::HasUnclaimedMembers() const {
    if (_found >= _members.size()) return false;
    const auto markers =
        std::count_if(_members.begin(), _members.end(), [](const auto& member) { return IsMarker(member.first); });
    // With five members, three found and one marker, 3 + 1 < 5 means one is unclaimed.
    return _found + static_cast<std::size_t>(markers) < _members.size();
}

void ReportUnknownFields(const Json& object, const FieldNames& names, std::type_index type, ReadContext& ctx) {
    for (auto it = object.begin(); it != object.end(); ++it) {
        const std::string& key = it.key();
        if (IsMarker(key) || std::ranges::find(names.Names, key) != names.Names.end()) continue;
        // Asked only after the name check, so known fields never enter the set.
        if (!FirstReport(type, key)) continue;
        ScopedField field(ctx, key);
        ctx.Warning("is not a field of " + ReadableTypeName(type) + "; skipped");
    }
}

}  // namespace engine

#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "game/core/storage/PrefsHelper.h"

/// The rule every variant table of the static data shares (stage prices, road-map mechanics,
/// heaven and hell prices and experience): the active table's index lives in a preference key.
namespace VariantTables {

/// An index out of range selects table 0 without saving; an index in range is saved.
template <class Table>
void Apply(const std::vector<std::shared_ptr<Table>>& tables, int index, PrefsType key, std::shared_ptr<Table>& active,
           std::string_view what) {
    if (tables.empty()) {
        engine::Log::Error("[Critical] No " + std::string(what) + " tables");
        return;
    }
    if (index < 0 || index >= static_cast<int>(tables.size())) {
        active = tables.front();
        return;
    }
    PrefsHelper::Save(key, index);
    active = tables[static_cast<size_t>(index)];
}

/// The start-up choice: the stored index (0 when missing), or 0 when it is past the end, so
/// a fresh store gets 0 written and a negative one keeps its value.
template <class Table>
void Choose(const std::vector<std::shared_ptr<Table>>& tables, PrefsType key, std::shared_ptr<Table>& active,
            std::string_view what) {
    active.reset();
    const int stored = PrefsHelper::Load<int>(key);
    Apply(tables, stored < static_cast<int>(tables.size()) ? stored : 0, key, active, what);
}

/// Position of the active table; -1 when none is active.
template <class Table>
int Number(const std::vector<std::shared_ptr<Table>>& tables, const std::shared_ptr<Table>& active) {
    for (size_t i = 0; i < tables.size(); ++i)
        if (active && tables[i] == active) return static_cast<int>(i);
    return -1;
}

}  // namespace VariantTables

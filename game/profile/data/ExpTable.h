#pragma once

#include <climits>
#include <vector>

#include "game/core/DataAsset.h"

/// One experience table: entry L is what rising from level L - 1 to L costs (entry 0 is never
/// a cost); levels run from 0 to the last entry.
class ExpTable : public DataAsset {
public:
    using DataAsset::DataAsset;
    explicit ExpTable(std::vector<int> exp) : _exp(std::move(exp)) {}

    const std::vector<int>& Exp() const { return _exp; }
    int MaxLevel() const { return static_cast<int>(_exp.size()); }
    /// The largest int past either end, so no experience reaches a level beyond the last.
    int GetExpLevel(int level) const { return Cost(_exp, level); }
    bool IsLastLevel(int level) const { return level >= MaxLevel() - 1; }

    static int Cost(const std::vector<int>& table, int level) {
        return level < 0 || level >= static_cast<int>(table.size()) ? INT_MAX : table[static_cast<size_t>(level)];
    }

    template <class V>
    void Fields(V& v) {
        v("_exp", _exp);
    }

private:
    std::vector<int> _exp;
};

using HeavenExp = ExpTable;
using HellExp = ExpTable;

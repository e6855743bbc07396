/*
 * Serves the ad revenue table from one shared copy that the three accessors read, so returned
 * references stay valid for the rest of the run.
 */
#include "game/services/ads/ConfRevenues.h"

#include <memory>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"

namespace {

struct Table {
    float conversion_rate = 0;
    std::vector<ConfRevenueItem> revenues_HC;
    std::vector<ConfRevenueItem> revenues_IDLE;

    template <class V>
    void Fields(V& v) {
        v("conversion_rate", conversion_rate);
        v("revenues_HC", revenues_HC);
        v("revenues_IDLE", revenues_IDLE);
    }
};

const Table& Loaded() {
    static const Table table = [] {
        // The static initialiser runs once, even with several threads. A failed load is therefore
        // kept too: rate 0 and two empty lists, with no second attempt.
        const auto loaded = engine::Assets::Load<Table>(ConfRevenues::Path);
        if (!loaded) engine::Log::Error(std::string("[NonFatal] ad revenue table missing: ") + ConfRevenues::Path);
        return loaded ? *loaded : Table{};
    }();
    return table;
}

}  // namespace

float ConfRevenues::conversion_rate() { return Loaded().conversion_rate; }

const std::vector<ConfRevenueItem>& ConfRevenues::revenues_HC() { return Loaded().revenues_HC; }

const std::vector<ConfRevenueItem>& ConfRevenues::revenues_IDLE() { return Loaded().revenues_IDLE; }

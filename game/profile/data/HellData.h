#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "game/profile/data/BuildingPrices.h"
#include "game/profile/data/ExpTable.h"
#include "game/profile/data/HellBuilding.h"

namespace Dto::Profile {
struct HellBuilding;
}

/// The hell economy: variant experience and price tables (one of each active, chosen once at
/// start-up before the profile is read), every level of every building, and the circles.
class HellData : public DataAsset {
public:
    struct Tables {
        std::vector<std::shared_ptr<HellExp>> Exp;
        std::vector<std::shared_ptr<HellBuildingPrices>> Prices;
        std::vector<std::shared_ptr<Data::HellBuilding>> Buildings;
        int Circles = 1;
    };

    using DataAsset::DataAsset;
    explicit HellData(Tables tables)
        : _exp(std::move(tables.Exp)), _prices(std::move(tables.Prices)), _hellBuildings(std::move(tables.Buildings)),
          _circles(tables.Circles) {}

    /// Chooses the active tables from the preference keys HellPrices and HellExp.
    void Init();
    void SetPrices(int index);
    void SetExp(int index);
    int GetPriceNumber() const;
    int GetExpNumber() const;
    const std::shared_ptr<HellBuildingPrices>& Prices() const { return _activePrices; }
    const std::shared_ptr<HellExp>& Exp() const { return _activeExp; }

    int MaxLevel() const { return _activeExp ? _activeExp->MaxLevel() : 0; }
    int MaxCircles() const { return _circles; }
    const std::vector<std::shared_ptr<Data::HellBuilding>>& GetAllBuildings() const { return _hellBuildings; }
    std::vector<std::shared_ptr<Data::HellBuilding>> GetFirstLevelBuildings() const;
    int GetExpLevel(int level) const { return _activeExp ? _activeExp->GetExpLevel(level) : ExpTable::Cost({}, level); }
    bool IsLastLevel(int level) const { return level >= MaxLevel() - 1; }
    /// 0 for no record or an unpriced one; each level has a price of its own.
    int GetBuildPrice(const Data::HellBuilding* building) const;

    std::shared_ptr<Data::HellBuilding> GetBuilding(std::string_view id) const;
    std::shared_ptr<Data::HellBuilding> GetBuilding(const Dto::Profile::HellBuilding* saved) const;
    /// The first record of that type in authored order, whatever its level.
    std::shared_ptr<Data::HellBuilding> GetFirstBuildingByType(int type) const;
    std::vector<std::shared_ptr<Data::HellBuilding>> GetBuildingsByType(int type) const;
    /// Appends the record and every later level along its chain.
    static void AddList(std::vector<std::shared_ptr<Data::HellBuilding>>& list,
                        std::shared_ptr<Data::HellBuilding> building);

    template <class V>
    void Fields(V& v) {
        v("_exp", _exp);
        v("_prices", _prices);
        v("_hellBuildings", _hellBuildings);
        v("_circles", _circles);
    }

private:
    std::vector<std::shared_ptr<HellExp>> _exp;
    std::vector<std::shared_ptr<HellBuildingPrices>> _prices;
    std::vector<std::shared_ptr<Data::HellBuilding>> _hellBuildings;
    int _circles = 1;

    std::shared_ptr<HellBuildingPrices> _activePrices;
    std::shared_ptr<HellExp> _activeExp;
};

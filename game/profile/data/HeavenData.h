#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/profile/data/BuildingPrices.h"
#include "game/profile/data/ExpTable.h"
#include "game/profile/data/HeavenBuilding.h"
#include "game/profile/data/HeavenButterfly.h"

namespace Dto::Profile {
struct HeavenBuilding;
}

/// The heaven economy: variant experience and price tables (one of each active, chosen once at
/// start-up before the profile is read), the buildings, the butterflies with their level table
/// and the rarity weights a worm sent to heaven is drawn from, and the circles.
class HeavenData : public DataAsset {
public:
    struct ButterflyDropContainer {
        ButterflyType Type = ButterflyType::Cute;
        /// The rarity's weight.
        float Percent = 0;
        int Cost = 0;

        template <class V>
        void Fields(V& v) {
            v("Type", Type);
            v("Percent", Percent);
            v("Cost", Cost);
        }
    };

    /// The authored tables, for data made in code.
    struct Tables {
        std::vector<std::shared_ptr<HeavenExp>> Exp;
        std::vector<std::shared_ptr<HeavenBuildingPrices>> Prices;
        std::vector<std::shared_ptr<Data::HeavenBuilding>> Buildings;
        std::vector<std::shared_ptr<HeavenButterfly>> Butterflies;
        std::vector<ButterflyDropContainer> Drops;
        int Circles = 1;
        std::vector<int> OpenCirclesLevel;
        std::vector<int> ButterflyLevels;
        std::vector<std::string> SourceSprites;
    };

    using DataAsset::DataAsset;
    explicit HeavenData(Tables tables);

    /// Chooses the active tables from the preference keys HeavenPrices and HeavenExp.
    void Init();
    /// An index out of range selects table 0 and stores nothing; else it is stored.
    void SetPrices(int index);
    void SetExp(int index);
    int GetPriceNumber() const;
    int GetExpNumber() const;
    const std::shared_ptr<HeavenBuildingPrices>& Prices() const { return _activePrices; }
    const std::shared_ptr<HeavenExp>& Exp() const { return _activeExp; }

    int MaxLevel() const { return _activeExp ? _activeExp->MaxLevel() : 0; }
    int MaxCircles() const { return _circles; }
    const std::vector<int>& OpenCirclesLevel() const { return _openCirclesLevel; }
    const std::vector<ButterflyDropContainer>& ButterflyDropPercent() const { return _butterflyDropPercent; }
    const std::vector<std::shared_ptr<HeavenButterfly>>& Butterfly() const { return _butterfly; }
    const std::vector<std::shared_ptr<Data::HeavenBuilding>>& GetAllBuildings() const { return _buildings; }
    std::vector<std::shared_ptr<Data::HeavenBuilding>> GetFirstLevelBuildings() const;

    /// The largest int past either end of the active table.
    int GetExpLevel(int level) const { return ExpTable::Cost(_activeExp ? _activeExp->Exp() : NoLevels, level); }
    bool IsLastLevel(int level) const { return level >= MaxLevel() - 1; }
    int GetButterflyExpLevel(int level) const { return ExpTable::Cost(_butterflyLevels, level); }
    bool IsButterflyLastLevel(int level) const { return level >= static_cast<int>(_butterflyLevels.size()) - 1; }
    /// 0 for no building or an unpriced one.
    int GetBuildPrice(const Data::HeavenBuilding* building) const;

    /// Butterfly ids are compared without regard to case.
    static bool SameButterflyId(std::string_view a, std::string_view b);
    std::shared_ptr<HeavenButterfly> GetButterfly(std::string_view id) const;
    /// Exactly that id.
    std::shared_ptr<Data::HeavenBuilding> GetBuilding(std::string_view id) const;
    std::shared_ptr<Data::HeavenBuilding> GetBuilding(std::string_view id, int level) const;
    std::shared_ptr<Data::HeavenBuilding> GetBuilding(const Dto::Profile::HeavenBuilding* saved) const;
    /// The badge of the butterfly's source; empty for Usual or a source without one.
    std::string GetSource(const HeavenButterfly* butterfly) const;
    /// The weight of the first entry of that rarity; 0 when there is none.
    float GetButterflyDrop(ButterflyType type) const;

    template <class V>
    void Fields(V& v) {
        v("_exp", _exp);
        v("_prices", _prices);
        v("_buildings", _buildings);
        v("_butterfly", _butterfly);
        v("_butterflyDropPercent", _butterflyDropPercent);
        v("_circles", _circles);
        v("_openCirclesLevel", _openCirclesLevel);
        v("_butterflyLevels", _butterflyLevels);
        v("_butterflySourceSprites", _butterflySourceSprites);
    }

private:
    static inline const std::vector<int> NoLevels;

    std::vector<std::shared_ptr<HeavenExp>> _exp;
    std::vector<std::shared_ptr<HeavenBuildingPrices>> _prices;
    std::vector<std::shared_ptr<Data::HeavenBuilding>> _buildings;
    std::vector<std::shared_ptr<HeavenButterfly>> _butterfly;
    std::vector<ButterflyDropContainer> _butterflyDropPercent;
    int _circles = 1;
    std::vector<int> _openCirclesLevel;
    std::vector<int> _butterflyLevels;
    std::vector<std::string> _butterflySourceSprites;

    std::shared_ptr<HeavenBuildingPrices> _activePrices;
    std::shared_ptr<HeavenExp> _activeExp;
};

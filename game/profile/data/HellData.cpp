/*
 * Serves the hell economy from its authored tables. Init picks the active price and experience
 * tables, and SetPrices and SetExp swap them later; before that both are null, and GetBuildPrice
 * returns 0. Each level of a building is a record of its own in the list, and the single-record
 * lookups take the first match in list order, skip null entries and return null when nothing fits.
 */
#include "game/profile/data/HellData.h"

#include "game/profile/data/VariantTables.h"
#include "game/profile/data/ViewTemplate.h"
#include "game/profile/records/Hell.h"

engine::TemplateRef Data::HellBuilding::Prefab() const {
    return ViewTemplate("Worm/Prefabs/Scenes/HellScene/Buildings/", _id, "build not exits ", _id, "hell_building_1");
}

void HellData::Init() {
    VariantTables::Choose(_prices, PrefsType::HellPrices, _activePrices, "hell price");
    VariantTables::Choose(_exp, PrefsType::HellExp, _activeExp, "hell experience");
}

void HellData::SetPrices(int index) {
    VariantTables::Apply(_prices, index, PrefsType::HellPrices, _activePrices, "hell price");
}

void HellData::SetExp(int index) {
    VariantTables::Apply(_exp, index, PrefsType::HellExp, _activeExp, "hell experience");
}

int HellData::GetPriceNumber() const { return VariantTables::Number(_prices, _activePrices); }

int HellData::GetExpNumber() const { return VariantTables::Number(_exp, _activeExp); }

// Level 0 is the first level. Only the list itself is searched, not the NextLevel chains.
std::vector<std::shared_ptr<Data::HellBuilding>> HellData::GetFirstLevelBuildings() const {
    std::vector<std::shared_ptr<Data::HellBuilding>> first;
    for (const auto& building : _hellBuildings)
        if (building && building->Level() == 0) first.push_back(building);
    return first;
}

int HellData::GetBuildPrice(const Data::HellBuilding* building) const {
    return building && _activePrices ? _activePrices->Get(building->Id()) : 0;
}

std::shared_ptr<Data::HellBuilding> HellData::GetBuilding(std::string_view id) const {
    for (const auto& building : _hellBuildings)
        if (building && building->Id() == id) return building;
    return nullptr;
}

std::shared_ptr<Data::HellBuilding> HellData::GetBuilding(const Dto::Profile::HellBuilding* saved) const {
    return saved ? GetBuilding(saved->Id) : nullptr;
}

std::shared_ptr<Data::HellBuilding> HellData::GetFirstBuildingByType(int type) const {
    for (const auto& building : _hellBuildings)
        if (building && building->BuildingType() == type) return building;
    return nullptr;
}

std::vector<std::shared_ptr<Data::HellBuilding>> HellData::GetBuildingsByType(int type) const {
    std::vector<std::shared_ptr<Data::HellBuilding>> ofType;
    for (const auto& building : _hellBuildings)
        if (building && building->BuildingType() == type) ofType.push_back(building);
    return ofType;
}

void HellData::AddList(std::vector<std::shared_ptr<Data::HellBuilding>>& list,
                       std::shared_ptr<Data::HellBuilding> building) {
    // Walks NextLevel until it is null: a record with two later levels adds three entries in chain
    // order, and a null start adds none. Entries already in the list stay. The chain must not loop
    // back, or the walk would never end.
    for (; building; building = building->NextLevel()) list.push_back(building);
}

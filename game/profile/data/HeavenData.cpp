/*
 * Answers questions about the heaven economy from its authored tables and finds the view templates
 * of buildings and butterflies. Init picks the active price and experience tables, and SetPrices
 * and SetExp swap them later; before that both are null, and GetBuildPrice returns 0. The lookups
 * scan their list from the front, skip null entries and return the first match, or null when
 * nothing fits.
 */
#include "game/profile/data/HeavenData.h"

#include <algorithm>
#include <cctype>

#include "game/profile/data/VariantTables.h"
#include "game/profile/data/ViewTemplate.h"
#include "game/profile/records/Heaven.h"

namespace {
constexpr std::string_view ButterflyFolder3D = "Worm/Prefabs/Scenes/HeavenScene/Butterfly/3D/";
constexpr std::string_view ButterflyFolder2D = "Worm/Prefabs/Scenes/HeavenScene/Butterfly/2D/";
}  // namespace

engine::TemplateRef Data::HeavenBuilding::Prefab() const {
    return ViewTemplate("Worm/Prefabs/Scenes/HeavenScene/Buildings/", _id, "build not exits ", _id,
                        "heaven_building_1");
}

// The template name is the id plus a suffix, so the id butterfly_2 asks for butterfly_2_prefab.
// The fallback name is passed whole and therefore already carries the suffix.
engine::TemplateRef HeavenButterfly::Prefab3D() const {
    return ViewTemplate(ButterflyFolder3D, _id + "_prefab", "But not exits ", _id, "butterfly_1_prefab");
}

engine::TemplateRef HeavenButterfly::Prefab2D() const {
    return ViewTemplate(ButterflyFolder2D, _id + "_prefab", "But not exits ", _id, "butterfly_1_prefab");
}

// Leaves both active tables null, so Init has to run on data made in code too.
HeavenData::HeavenData(Tables tables)
    : _exp(std::move(tables.Exp)), _prices(std::move(tables.Prices)), _buildings(std::move(tables.Buildings)),
      _butterfly(std::move(tables.Butterflies)), _butterflyDropPercent(std::move(tables.Drops)),
      _circles(tables.Circles), _openCirclesLevel(std::move(tables.OpenCirclesLevel)),
      _butterflyLevels(std::move(tables.ButterflyLevels)), _butterflySourceSprites(std::move(tables.SourceSprites)) {}

void HeavenData::Init() {
    VariantTables::Choose(_prices, PrefsType::HeavenPrices, _activePrices, "heaven price");
    VariantTables::Choose(_exp, PrefsType::HeavenExp, _activeExp, "heaven experience");
}

void HeavenData::SetPrices(int index) {
    VariantTables::Apply(_prices, index, PrefsType::HeavenPrices, _activePrices, "heaven price");
}

void HeavenData::SetExp(int index) {
    VariantTables::Apply(_exp, index, PrefsType::HeavenExp, _activeExp, "heaven experience");
}

int HeavenData::GetPriceNumber() const { return VariantTables::Number(_prices, _activePrices); }

int HeavenData::GetExpNumber() const { return VariantTables::Number(_exp, _activeExp); }

std::vector<std::shared_ptr<Data::HeavenBuilding>> HeavenData::GetFirstLevelBuildings() const {
    std::vector<std::shared_ptr<Data::HeavenBuilding>> first;
    for (const auto& building : _buildings)
        if (building && building->Level() == 0) first.push_back(building);
    return first;
}

int HeavenData::GetBuildPrice(const Data::HeavenBuilding* building) const {
    return building && _activePrices ? _activePrices->Get(building->Id()) : 0;
}

// This form of std::equal also compares lengths, so Ab matches aB but not Abc. The bytes reach
// tolower as unsigned char because a negative char value would be undefined behaviour there.
bool HeavenData::SameButterflyId(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

std::shared_ptr<HeavenButterfly> HeavenData::GetButterfly(std::string_view id) const {
    for (const auto& butterfly : _butterfly)
        if (butterfly && SameButterflyId(butterfly->Id(), id)) return butterfly;
    return nullptr;
}

std::shared_ptr<Data::HeavenBuilding> HeavenData::GetBuilding(std::string_view id) const {
    for (const auto& building : _buildings)
        if (building && building->Id() == id) return building;
    return nullptr;
}

// Id and level must both match; a record with the right id at another level is passed over and the
// scan goes on.
std::shared_ptr<Data::HeavenBuilding> HeavenData::GetBuilding(std::string_view id, int level) const {
    for (const auto& building : _buildings)
        if (building && building->Id() == id && building->Level() == level) return building;
    return nullptr;
}

std::shared_ptr<Data::HeavenBuilding> HeavenData::GetBuilding(const Dto::Profile::HeavenBuilding* saved) const {
    return saved ? GetBuilding(saved->Id) : nullptr;
}

std::string HeavenData::GetSource(const HeavenButterfly* butterfly) const {
    if (!butterfly) return {};
    // Source values count from 1 and sprites from 0. With three sprites, value 2 gives index 1,
    // the second sprite; value 0 gives -1 and value 4 gives 3, and both return an empty string.
    const int index = static_cast<int>(butterfly->Source()) - 1;
    return index >= 0 && index < static_cast<int>(_butterflySourceSprites.size())
               ? _butterflySourceSprites[static_cast<size_t>(index)]
               : std::string();
}

float HeavenData::GetButterflyDrop(ButterflyType type) const {
    for (const ButterflyDropContainer& drop : _butterflyDropPercent)
        if (drop.Type == type) return drop.Percent;
    return 0;
}

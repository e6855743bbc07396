/*
 * Keeps the building views standing on numbered places. Place and Clear change both the scene
 * objects under a place and its Building reference, and IsFree reads only that reference.
 */
#include "game/meta/heaven/HeavenBuildingArea.h"

#include <string>

#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/utils/Utils.h"
#include "game/profile/Heaven.h"

HeavenBuildingArea::BuildPlace* HeavenBuildingArea::Find(int place) {
    for (BuildPlace& candidate : _buildingPlaces)
        if (candidate.BuildingLevel == place) return &candidate;
    return nullptr;
}

Scenes::HeavenScene::HeavenBuilding* HeavenBuildingArea::Place(
    const std::shared_ptr<Core::Profile::HeavenBuilding>& building) {
    if (!building || !building->Static) return nullptr;
    const int number = building->Static->Place();
    BuildPlace* place = Find(number);
    if (!place) {
        engine::Log::Error("no place" + std::to_string(number));
        return nullptr;
    }
    // The old view goes before the new one is created, since clearing removes all children of the
    // place. If creation then fails, the place stays empty.
    Clear(number);
    engine::GameObject* obj = engine::Instantiate(building->Static->Prefab().Path, place->Place.Get());
    auto* view = obj ? obj->GetComponent<Scenes::HeavenScene::HeavenBuilding>() : nullptr;
    if (!view) return nullptr;
    obj->GetTransform().SetLocalPosition(engine::Vector3::Zero());
    // The view receives its building before the place refers to it, so a view found through a
    // place has its Core set.
    view->Init(building);
    place->Building.Reset(view);
    return view;
}

void HeavenBuildingArea::Clear(int place) {
    BuildPlace* found = Find(place);
    if (!found) return;
    // Dropping the reference makes the place free at once, although the objects last until the
    // frame's end.
    found->Building.Reset(nullptr);
    if (engine::Transform* t = found->Place.Get()) Utils::ClearChildObjects(*t);
}

bool HeavenBuildingArea::IsFree(int place) const {
    for (const BuildPlace& candidate : _buildingPlaces)
        if (candidate.BuildingLevel == place) return !candidate.Building;
    return false;
}

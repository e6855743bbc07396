/*
 * Keeps the building views on their places, finding a place by building type. Place makes a view
 * from the building's template, sets it up and stores it there; Clear destroys it and frees the
 * place again.
 */
#include "game/meta/hell/HellBuildingArea.h"

#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/profile/Hell.h"

HellBuildingArea::BuildPlace* HellBuildingArea::GetPlace(int buildingType) {
    for (BuildPlace& place : _buildingPlaces)
        if (place.BuildingType == buildingType) return &place;
    return nullptr;
}

bool HellBuildingArea::IsFree(int buildingType) const {
    for (const BuildPlace& place : _buildingPlaces)
        if (place.BuildingType == buildingType) return !place.Building;
    return false;
}

Scenes::HellScene::HellBuilding* HellBuildingArea::Place(const std::shared_ptr<Core::Profile::HellBuilding>& building) {
    if (!building || !building->Static) return nullptr;
    BuildPlace* place = GetPlace(building->Static->BuildingType());
    if (!place) {
        engine::Log::Error("no place");
        return nullptr;
    }
    // Done before the new view is made, so two never stand here together; if making it fails, the
    // place counts as free.
    Clear(place->BuildingType);
    engine::GameObject* obj = engine::Instantiate(building->Static->Prefab().Path, place->BuildingTransform.Get());
    auto* view = obj ? obj->GetComponent<Scenes::HellScene::HellBuilding>() : nullptr;
    if (!view) return nullptr;
    obj->GetTransform().SetLocalPosition(engine::Vector3::Zero());
    view->Init(building);
    place->Building.Reset(view);
    return view;
}

void HellBuildingArea::Clear(int buildingType) {
    BuildPlace* place = GetPlace(buildingType);
    if (!place) return;
    if (Scenes::HellScene::HellBuilding* view = place->Building.Get()) engine::Destroy(&view->GetGameObject());
    // Emptied at once, so IsFree gives true without waiting for the object to go.
    place->Building.Reset(nullptr);
}

#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/meta/heaven/HeavenBuilding.h"

/// The heaven scene's build places; each holds at most the one building equipped for it.
class HeavenBuildingArea : public engine::Behaviour {
public:
    struct BuildPlace {
        /// The place's number, matched against the buildings' Place.
        int BuildingLevel = 0;
        /// Its children are the view standing there.
        engine::Ref<engine::Transform> Place;
        engine::Ref<Scenes::HeavenScene::HeavenBuilding> Building;

        template <class V>
        void Fields(V& v) {
            v("BuildingLevel", BuildingLevel);
            v("Place", Place);
        }
    };

    const std::vector<BuildPlace>& BuildPlaces() const { return _buildingPlaces; }
    /// Puts the building's view on the first place of its number, in place of what stood there;
    /// none (logged) when no place has that number.
    Scenes::HeavenScene::HeavenBuilding* Place(const std::shared_ptr<Core::Profile::HeavenBuilding>& building);
    /// Takes the view off the first place of that number; the objects go at the frame's end.
    void Clear(int place);
    /// False also when no place has that number.
    bool IsFree(int place) const;

    template <class V>
    void Fields(V& v) {
        v("_buildingPlaces", _buildingPlaces);
    }

private:
    BuildPlace* Find(int place);

    std::vector<BuildPlace> _buildingPlaces;
};

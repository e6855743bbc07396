#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/meta/hell/HellBuilding.h"
#include "game/meta/hell/PreviewBuilding.h"

/// The hell scene's build places, one per building type; each holds at most the view of the
/// owned building of its type.
class HellBuildingArea : public engine::Behaviour {
public:
    struct BuildPlace {
        int BuildingType = 0;
        /// The point the place's overlay is drawn over.
        engine::Ref<engine::Transform> Place;
        /// The parent of the view.
        engine::Ref<engine::Transform> BuildingTransform;
        engine::Ref<Scenes::HellScene::HellBuilding> Building;
        engine::Ref<PreviewBuilding> PrevBuilding;

        template <class V>
        void Fields(V& v) {
            v("BuildingType", BuildingType);
            v("Place", Place);
            v("BuildingTransform", BuildingTransform);
            v("PrevBuilding", PrevBuilding);
        }
    };

    const std::vector<BuildPlace>& BuildPlaces() const { return _buildingPlaces; }
    /// The first place of that type, or none.
    BuildPlace* GetPlace(int buildingType);
    /// The first place of that type holds no view; false also when no place has that type.
    bool IsFree(int buildingType) const;
    /// A fresh view of the building on the place of its type, replacing what stood there; none
    /// (logged) when no place has that type.
    Scenes::HellScene::HellBuilding* Place(const std::shared_ptr<Core::Profile::HellBuilding>& building);
    /// Destroys the view of the first place of that type, if any.
    void Clear(int buildingType);

    template <class V>
    void Fields(V& v) {
        v("_buildingPlaces", _buildingPlaces);
    }

private:
    std::vector<BuildPlace> _buildingPlaces;
};

#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Vector3.h"
#include "engine/physics/MeshCollider.h"
#include "game/actors/Fruit.h"

class Mite;

/// The fruit that mites bite: the spots painted on its mesh, the live mites on it, and its face
/// following how many of them are gone.
class GameSceneMiteFruit : public engine::Behaviour {
public:
    /// A painted spot: a point in the space of the node it belongs to.
    struct MitePosition {
        engine::Ref<engine::Transform> Local;
        engine::Vector3 LocalPosition;

        engine::Vector3 World() const { return Local ? Local->TransformPoint(LocalPosition) : LocalPosition; }
        bool operator==(const MitePosition& other) const {
            return Local.Get() == other.Local.Get() && LocalPosition == other.LocalPosition;
        }

        template <class V>
        void Fields(V& v) {
            v("Local", Local);
            v("LocalPosition", LocalPosition);
        }
    };

    Fruit::Fruit* GetFruit() const { return _fruit.Get(); }
    const std::vector<MitePosition>& Positions() const { return _positions; }
    engine::MeshCollider* Collider() const;
    void EnableCollider();

    void AddMite(Mite* mite);
    void RemoveMite(Mite* mite);
    const std::vector<engine::Ref<Mite>>& Mites() const { return _mites; }
    int MiteCount() const { return _miteCount; }
    int MitesRemovedCount() const { return _mitesRemovedCount; }

    // The brush that paints the spots, for the level editor.
    float BrashRadius = 1;
    float MinStep = 0.5f;
    bool IsEdit = false;
    /// The brush's world point, set by the editor tool.
    void SetHitPoint(const engine::Vector3& point) { _hitPoint = point; }
    void Edit(bool on);
    void Clear();
    /// Adds a spot for every candidate under the brush, none twice and none within `MinStep`
    /// of another.
    void Select();
    void CleanSelected();
    const std::vector<engine::Vector3>& Candidates() const { return _hightLightPoints; }
    void ValidateInEditor();

    template <class V>
    void Fields(V& v) {
        v("_fruit", _fruit);
        v("_positions", _positions);
        v("BrashRadius", BrashRadius);
        v("MinStep", MinStep);
        v("IsEdit", IsEdit);
    }

protected:
    void Awake() override { _mites.clear(); }
    void Start() override;

private:
    void GetPoints();
    bool UnderBrush(const engine::Vector3& local) const;

    engine::Ref<Fruit::Fruit> _fruit;
    std::vector<MitePosition> _positions;
    std::vector<engine::Ref<Mite>> _mites;
    std::vector<engine::Vector3> _hightLightPoints;
    engine::Vector3 _hitPoint;
    int _miteCount = 0;
    int _mitesRemovedCount = 0;
};

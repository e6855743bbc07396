#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class PathCreator;
class RopeStickSegment;

/// The stiffer twin of the rope: stick segments on character joints, laid out along a point
/// path and saved with the scene (tools/make_ropes.py builds it), working with the
/// first-generation attach system and kept at the path's spacing on every physics step.
class RopeStickSystem : public engine::Behaviour {
public:
    /// Collects the segments; the stick's own attachers stop accepting rope segments.
    void Awake() override;
    void Start() override;
    /// The spacing is read from the path at every step.
    void FixedUpdate() override { FixDistance(); }

    const std::vector<engine::Ref<RopeStickSegment>>& Parts() const { return parts; }
    void FixDistance();
    float GetLength() const;

    float Speed = 10;

    template <class V>
    void Fields(V& v) {
        v("partPrefab", partPrefab);
        v("parentObject", parentObject);
        v("endAttach", endAttach);
        v("startAttach", startAttach);
        v("Speed", Speed);
        v("_enableCatchByRopeSegments", _enableCatchByRopeSegments);
        v("pathCreator", pathCreator);
    }

private:
    std::string partPrefab;
    engine::Ref<engine::Transform> parentObject;
    std::string endAttach;
    std::string startAttach;
    bool _enableCatchByRopeSegments = false;
    std::vector<engine::Ref<RopeStickSegment>> parts;
    engine::Ref<PathCreator> pathCreator;
};

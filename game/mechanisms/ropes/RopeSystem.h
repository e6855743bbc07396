#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class PathCreator;
class RopePart;

/// A rope: a chain of hinged parts laid out along a point path and saved with the scene
/// (tools/make_ropes.py builds it). While the level runs it only collects its parts, makes
/// them weightless and draggable at its speed, and says whether others may hang on them.
class RopeSystem : public engine::Behaviour {
public:
    /// Collects the parts; the rope's own attachers stop accepting rope segments.
    void Awake() override;
    void Start() override;

    const std::vector<engine::Ref<RopePart>>& Parts() const { return parts; }
    /// A part farther than the path's spacing + 1 from the one before is put back to the
    /// spacing and stopped.
    void FixDistance();
    float GetLength() const;
    bool EnableCatchByRopeSegments() const { return _enableCatchByRopeSegments; }

    float Speed = 10;

    template <class V>
    void Fields(V& v) {
        v("partPrefab", partPrefab);
        v("parentObject", parentObject);
        v("_enableCatchByRopeSegments", _enableCatchByRopeSegments);
        v("endAttach", endAttach);
        v("startAttach", startAttach);
        v("Speed", Speed);
        v("pathCreator", pathCreator);
    }

private:
    std::string partPrefab;
    engine::Ref<engine::Transform> parentObject;
    bool _enableCatchByRopeSegments = false;
    std::vector<engine::Ref<RopePart>> parts;
    std::string endAttach;
    std::string startAttach;
    engine::Ref<PathCreator> pathCreator;
};

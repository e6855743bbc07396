#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/physics/Collider.h"

class ClickHandlerV2;
class DragHandlerV2;
class GofraSegment;
class GofraSystem;
class PipeLink;

/// Snaps the tube's last segment onto the nearest free pipe end within reach when its handle
/// is dropped, and releases it when the handle is clicked.
class GofraAttacher : public engine::Behaviour {
public:
    static constexpr float FirstLookDelay = 0.2f;

    void Start() override;

    void OnClick();
    void OnDragEnd();
    /// Snaps onto the nearest pipe end within `_overLapRadius` that is not the tube's own and
    /// is free (or held only by `_link`).
    void GetCloses();

    template <class V>
    void Fields(V& v) {
        v("_system", _system);
        v("_dragHandler", _dragHandler);
        v("_clickHandler", _clickHandler);
        v("_link", _link);
        v("_overLapRadius", _overLapRadius);
        v("_segment", _segment);
    }

private:
    engine::Routine FirstLook();

    engine::Ref<GofraSystem> _system;
    engine::Ref<DragHandlerV2> _dragHandler;
    engine::Ref<ClickHandlerV2> _clickHandler;
    engine::Ref<PipeLink> _link;
    float _overLapRadius = 3;
    engine::Ref<GofraSegment> _segment;
    std::vector<engine::Collider*> _found;
};

#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/mechanisms/input/IDragHandlerHightLightObject.h"

class AttacherV2;
class AttachPlaceV2;

/// While its attacher is dragged, lights every enabled place in reach (every 0.1 s) and puts
/// the lights out when the drag ends.
class AttacherV2HighLight : public engine::Behaviour {
public:
    void Start() override;
    void OnDestroy() override;

    void DragEventStart();
    void DragEventEnd();
    void CheckAttachPlaces();

    /// The objects lit now, in the order they were lit.
    const std::vector<engine::Ref<IDragHandlerHightLightObject>>& Lit() const { return _list; }

    template <class V>
    void Fields(V& v) {
        v("_attacher", _attacher);
    }

private:
    engine::Routine Scan();

    engine::Ref<AttacherV2> _attacher;
    engine::RoutineHandle _scan;
    std::vector<engine::Ref<IDragHandlerHightLightObject>> _list;
    std::vector<IDragHandlerHightLightObject*> _collected;
    std::vector<AttachPlaceV2*> _places;
    int _startToken = 0, _endToken = 0;
};

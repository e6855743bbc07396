#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/CallbackList.h"
#include "engine/core/Ref.h"

class AttachPlace;
class Attacher;

/// Runs its callbacks once, the first frame its attacher holds its place, then switches off.
class AttachChecker : public engine::Behaviour {
public:
    void Start() override { isActive = true; }
    void Update() override;

    bool IsActive() const { return isActive; }

    template <class V>
    void Fields(V& v) {
        v("_event", _event);
        v("_place", _place);
        v("_attacher", _attacher);
    }

private:
    engine::CallbackList<> _event;
    engine::Ref<AttachPlace> _place;
    engine::Ref<Attacher> _attacher;
    bool isActive = false;
};

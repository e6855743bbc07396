#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/CallbackList.h"
#include "engine/core/Ref.h"

class AttacherV2;

/// One grip of a multi-grip arrow. When the grip catches something it is disarmed but keeps
/// its catch, the caught place takes no other grip, and the container tells its effect.
class ArrowEffectAttachMultiAttachContainer : public engine::Behaviour {
public:
    engine::CallbackList<> OnAttachEvent;

    AttacherV2* Attacher() const { return _attacher.Get(); }
    /// Binds the grip's attach to the container's action; the template may do it instead.
    void OnGripAttached();

    void Start() override;
    void OnDestroy() override;

    template <class V>
    void Fields(V& v) {
        v("_attacher", _attacher);
        v("OnAttachEvent", OnAttachEvent);
    }

private:
    engine::Ref<AttacherV2> _attacher;
    int _attachToken = 0;
};

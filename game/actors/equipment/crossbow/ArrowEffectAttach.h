#pragma once

#include "engine/core/Ref.h"
#include "game/actors/equipment/crossbow/ArrowEffect.h"

class AttacherV2;

/// A grip on the arrow that catches one attach place by its own automatic attach; the catch
/// hangs on the grip and is reeled back with the arrow.
class ArrowEffectAttach : public ArrowEffect {
public:
    /// Grip on, then lets go of anything it held.
    void Activate() override;
    /// Unless it never lets go: grip off with release, then lets go.
    void Deactivate() override;

    bool HasAttachedObject() const;
    AttacherV2* Attacher() const { return _attacher.Get(); }

    void Start() override;
    void OnDestroy() override;

    template <class V>
    void Fields(V& v) {
        v("_attacher", _attacher);
        v("_noRelease", _noRelease);
    }

private:
    void OnAttach();

    engine::Ref<AttacherV2> _attacher;
    bool _noRelease = false;
    int _attachToken = 0;
};

#pragma once

#include "game/core/cameras/CameraFit.h"

/// Keeps an orthographic camera's framing: the size at the reference aspect is scaled by the
/// screen's aspect over the reference.
class CameraKeepSize : public CameraFit {
public:
    void SetSize(float size) { _size = size; }

    void Init() override;
    void UpdateResolution() override;

    template <class V>
    void Fields(V& v) {
        v("_size", _size);
        CameraFit::Fields(v);
    }

private:
    float _size = 5;
};

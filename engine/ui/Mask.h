#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/math/Vector2.h"

namespace engine {

/// Clips its children to its rectangle: they are drawn and hit only inside it.
class Mask : public Behaviour {
public:
    /// Whether the mask's own graphic is drawn too (it clips either way).
    bool ShowMaskGraphic() const { return _showMaskGraphic; }
    void SetShowMaskGraphic(bool show) { _showMaskGraphic = show; }

    /// False when an enabled mask on `node` or above leaves the screen point outside.
    static bool PassesMasks(const Transform& node, Vector2 screenPoint);

    template <class V>
    void Fields(V& v) {
        v("_showMaskGraphic", _showMaskGraphic);
    }

private:
    bool _showMaskGraphic = true;
};

}  // namespace engine

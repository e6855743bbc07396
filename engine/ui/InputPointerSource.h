#pragma once

#include "engine/ui/PointerSource.h"

namespace engine {

/// The event system's pointer from the input layer: the mouse, which also stands for the
/// first touch. No pointer while the world has no input system (headless tests).
class InputPointerSource : public IPointerSource {
public:
    int PointerCount() const override;
    PointerState GetPointer(int index) const override;
};

}  // namespace engine

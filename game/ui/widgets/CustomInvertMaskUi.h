#pragma once

#include <memory>

#include "engine/ui/Image.h"

namespace engine {
class Material;
}

/// An image drawn only where no mask's shape is: a cover with a hole where the mask stands.
class CustomInvertMaskUi : public engine::Image {
public:
    const engine::Material* MaterialForRendering() const override;

private:
    /// A copy of the usual material with the stencil test "not equal", made on first use.
    mutable std::shared_ptr<engine::Material> _inverted;
    mutable const engine::Material* _invertedFrom = nullptr;
};

#pragma once

#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

/// A vertical layout that places its last child at the top.
class CustomVerticalLayoutGroupReverseUi : public engine::VerticalLayoutGroup {
public:
    void SetLayout(int axis) override;
    /// Lays the children out now, in reverse.
    void ForceSetLayout();
};

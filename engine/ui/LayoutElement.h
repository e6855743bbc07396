#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/LayoutSizes.h"

namespace engine {

class RectTransform;

/// Overrides the sizes a UI element gives the layout; -1 leaves a size to the other
/// components of the object.
class LayoutElement : public Behaviour, public ILayoutElement {
public:
    bool IgnoreLayout() const { return _ignoreLayout; }
    void SetIgnoreLayout(bool ignore);
    float MinWidth() const { return _minWidth; }
    float MinHeight() const { return _minHeight; }
    float PreferredWidth() const { return _preferredWidth; }
    float PreferredHeight() const { return _preferredHeight; }
    float FlexibleWidth() const { return _flexibleWidth; }
    float FlexibleHeight() const { return _flexibleHeight; }
    void SetMinSize(float width, float height);
    void SetPreferredSize(float width, float height);
    void SetFlexibleSize(float width, float height);

    /// Unset sizes read -1.
    LayoutSizes GetLayoutSizes(int axis) const override;
    int LayoutPriority() const override { return _layoutPriority; }

    void OnEnable() override { Changed(); }
    void OnDisable() override { Changed(); }

    template <class V>
    void Fields(V& v) {
        v("_ignoreLayout", _ignoreLayout);
        v("_minWidth", _minWidth);
        v("_minHeight", _minHeight);
        v("_preferredWidth", _preferredWidth);
        v("_preferredHeight", _preferredHeight);
        v("_flexibleWidth", _flexibleWidth);
        v("_flexibleHeight", _flexibleHeight);
        v("_layoutPriority", _layoutPriority);
    }

private:
    void Changed();

    bool _ignoreLayout = false;
    float _minWidth = -1.0f;
    float _minHeight = -1.0f;
    float _preferredWidth = -1.0f;
    float _preferredHeight = -1.0f;
    float _flexibleWidth = -1.0f;
    float _flexibleHeight = -1.0f;
    int _layoutPriority = 1;
};

/// The sizes an object gives the layout, from all its layout elements.
class LayoutUtility {
public:
    /// Each size from the highest-priority component that sets it (the largest among equals);
    /// the preferred size is never below the minimum.
    static LayoutSizes GetSizes(const RectTransform& rect, int axis);
    /// A layout element on the object asks to be left out.
    static bool IgnoresLayout(const RectTransform& rect);
};

}  // namespace engine

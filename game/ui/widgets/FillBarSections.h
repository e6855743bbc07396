#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

/// A bar cut into equal sections (a mini-game's attempts, for example), with an optional title.
class FillBarSections : public engine::Behaviour {
public:
    /// Separators are rebuilt only when their count changes; without a title only the title is skipped.
    void Init(int sections, float fill, const std::string& title);
    void SetTitle(const std::string& text);
    /// The bar's opacity; its opacity group is added on first use.
    void Show(float alpha);
    void Fill(float amount);

    template <class V>
    void Fields(V& v) {
        v("_title", _title);
        v("_container", _container);
        v("_fill", _fill);
        v("_sectionSepPrefab", _sectionSepPrefab);
        v("_group", _group);
    }

private:
    engine::Ref<engine::Text> _title;
    engine::Ref<engine::RectTransform> _container;
    engine::Ref<engine::Image> _fill;
    engine::Ref<engine::GameObject> _sectionSepPrefab;
    engine::Ref<engine::CanvasGroup> _group;
};

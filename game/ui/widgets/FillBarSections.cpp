/*
 * Drives a bar's title, fill and opacity, and cuts it into sections by placing separator objects
 * in a layout container. Init sets everything up; the other methods then change one aspect without
 * touching the separators.
 */
#include "game/ui/widgets/FillBarSections.h"

#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

void FillBarSections::Init(int sections, float fill, const std::string& title) {
    if (_title) _title->SetText(title);
    if (_fill) _fill->SetFillAmount(fill);
    // No sections leaves the separators as they are rather than dividing by zero.
    if (!_container || sections <= 0) return;
    // One separator fewer than sections: four children already make five sections, so nothing is
    // rebuilt.
    if (sections == static_cast<int>(_container->Children().size()) + 1) return;
    // A copy, because destroying a child at once alters the container's own list during the loop.
    const std::vector<engine::Transform*> old = _container->Children();
    // At once, so that the next Init counts only the separators it made.
    for (engine::Transform* child : old) engine::DestroyImmediate(&child->GetGameObject());
    // Negative spacing of one section's width: a container 400 wide with 4 sections gets -100.
    if (auto* layout = _container->GetComponent<engine::HorizontalLayoutGroup>())
        layout->SetSpacing(-(_container->Size().x / static_cast<float>(sections)));
    if (!_sectionSepPrefab) return;
    for (int i = 0; i < sections - 1; ++i) engine::Instantiate(*_sectionSepPrefab, _container.Get())->SetActive(true);
}

void FillBarSections::SetTitle(const std::string& text) {
    if (_title) _title->SetText(text);
}

void FillBarSections::Fill(float amount) {
    if (_fill) _fill->SetFillAmount(amount);
}

void FillBarSections::Show(float alpha) {
    // The group found or added here is kept, so later calls skip the search.
    if (!_group) {
        _group = GetGameObject().GetComponent<engine::CanvasGroup>();
        if (!_group) _group = GetGameObject().AddComponent<engine::CanvasGroup>();
    }
    _group->SetAlpha(alpha);
}

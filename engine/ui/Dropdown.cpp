/*
 * Opens and closes a pop-up list of options and keeps the chosen index, the caption and the
 * listeners in step. Show builds the list, from a copy of the template or else from plain rows,
 * sorts it high on its own canvas and lays an invisible button over the rest. A row's click goes
 * through Choose, which hides the list and then sets the value; a click elsewhere goes to Hide.
 * The list and the blocker live outside this object's own control, so both are held by handle and
 * torn down together.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {
namespace {

constexpr Color ListColor{0.86f, 0.88f, 0.92f, 1};
constexpr Color RowColor{1, 1, 1, 1};
constexpr Color ChosenRowColor{0.78f, 0.87f, 1, 1};
constexpr Color RowTextColor{0.15f, 0.15f, 0.2f, 1};

std::string RowName(int index, const std::string& text) { return "Item " + std::to_string(index) + ": " + text; }

RectTransform& StretchedIn(GameObject& object, Vector2 inset) {
    RectTransform& rect = RectTransform::Ensure(object);
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetPivot({0.5f, 0.5f});
    // With the anchors on the parent's corners, the size delta is the difference from the parent's
    // size: an inset of 10 gives -20, which is 10 off each side.
    rect.SetSizeDelta(inset * -2.0f);
    rect.SetAnchoredPosition({0, 0});
    return rect;
}

/// Mirrors the rectangle's layout on one axis: a list below its control opens above it.
void FlipOnAxis(RectTransform& rect, int axis) {
    // A list with both vertical anchors at 0 and its pivot at 1 hangs from the control's bottom
    // edge. Mirrored, the anchors are 1 and the pivot 0, so it stands on the top edge.
    Vector2 min = rect.AnchorMin(), max = rect.AnchorMax(), pivot = rect.Pivot(), position = rect.AnchoredPosition();
    // Kept because min is overwritten before max is derived from it: 0.2 to 0.5 becomes 0.5 to
    // 0.8.
    const float low = min[axis];
    min[axis] = 1 - max[axis];
    max[axis] = 1 - low;
    pivot[axis] = 1 - pivot[axis];
    position[axis] = -position[axis];
    rect.SetAnchors(min, max);
    rect.SetPivot(pivot);
    rect.SetAnchoredPosition(position);
}

/// Flips the list on each axis it would leave the canvas by.
void KeepInside(RectTransform& list, const Canvas& root) {
    const RectTransform& canvas = root.Rect();
    const Rect area = canvas.GetRect();
    Vector3 corners[4];
    list.GetWorldCorners(corners);
    for (int axis = 0; axis < 2; ++axis) {
        bool outside = false;
        for (const Vector3& corner : corners) {
            // Corners are compared in the canvas's own space, where its area is given. The 0.01
            // margin keeps rounding from flipping a list that just touches the edge.
            const float at = canvas.InverseTransformPoint(corner)[axis];
            outside |= at < area.Min()[axis] - 0.01f || at > area.Max()[axis] + 0.01f;
        }
        // One flip per axis, with no second test: a list that fits on neither side stays on the
        // flipped one.
        if (outside) FlipOnAxis(list, axis);
    }
}

}  // namespace

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const std::string& text : texts) _options.push_back({text, {}});
    // The value does not move, but the caption may have been blank while there were no options.
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    _options.clear();
    // Index 0 is also what an empty list holds. The reset does not fire onValueChanged.
    _value = 0;
    RefreshShownValue();
}

void Dropdown::SetValue(int value) { Set(value, true); }
void Dropdown::SetValueWithoutNotify(int value) { Set(value, false); }

void Dropdown::Set(int value, bool notify) {
    // The empty case is split off because its upper bound would be -1. With three options, 7
    // becomes 2 and -1 becomes 0.
    value = _options.empty() ? 0 : Mathf::Clamp(value, 0, static_cast<int>(_options.size()) - 1);
    const bool changed = value != _value;
    _value = value;
    RefreshShownValue();
    // Runs last, so listeners already see the new value and caption. Setting the same index again
    // rewrites the caption but fires nothing.
    if (changed && notify) onValueChanged.Invoke(_value);
}

void Dropdown::SetCaptionText(Text* text) {
    _captionText.Reset(text);
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    Text* caption = _captionText.Get();
    if (!caption) return;
    caption->SetText(_options.empty() ? std::string() : _options[static_cast<size_t>(_value)].Text);
}

RectTransform* Dropdown::Template() const {
    // An assigned template wins over a child found by name; only direct children are searched.
    if (RectTransform* list = _template.Get()) return list;
    for (Transform* child : GetTransform().Children())
        if (child->GetGameObject().Name() == "Template") return dynamic_cast<RectTransform*>(child);
    return nullptr;
}

void Dropdown::SetTemplate(RectTransform* list) { _template.Reset(list); }

void Dropdown::Show() {
    if (_expanded || !IsActiveAndEnabled() || !IsInteractable() || _options.empty()) return;
    _expanded = true;
    auto* control = dynamic_cast<RectTransform*>(&GetTransform());
    Canvas* canvas = GetGameObject().GetComponentInParent<Canvas>();
    if (!control || !canvas) return;
    // The root canvas, not the nearest one, gives the bounds the list must fit and the area the
    // blocker covers.
    Canvas& root = canvas->RootCanvas();

    RectTransform* source = Template();
    GameObject* list = source ? ListFromTemplate(*source) : nullptr;
    if (!list) list = PlainList(*control);
    _list.Reset(list);
    // A template may bring its own canvas, which is then reused.
    auto* listCanvas = list->GetComponent<Canvas>();
    if (!listCanvas) listCanvas = list->AddComponent<Canvas>();
    // Its own order lifts the list out of its parent's, above the blocker at 29999.
    listCanvas->SetOverrideSorting(true);
    listCanvas->SetSortingOrder(ListSortingOrder);
    // The template rests inactive in the scene, so its copy has to be switched on.
    list->SetActive(true);
    KeepInside(static_cast<RectTransform&>(list->GetTransform()), root);
    _blocker.Reset(Blocker(root));
}

// Returns null when the template cannot be used, and Show then falls back to plain rows.
GameObject* Dropdown::ListFromTemplate(RectTransform& source) {
    GameObject& original = source.GetGameObject();
    const auto* item = original.GetComponentInChildren<Toggle>(true);
    // The item must sit below the template's root. Rows are added under the item's parent, which
    // for the root itself would lie outside the list.
    if (!item || &item->GetGameObject() == &original) {
        Log::Error("Dropdown '" + GetGameObject().Name() +
                   "': its template has no item (a toggle); showing plain rows");
        return nullptr;
    }
    BuildOptions options;
    // The same parent as the template, so the copied anchors refer to the same rectangle.
    options.Parent = source.Parent();
    const BuiltObjects built = InstantiateWithIds(original, options);
    if (built.Roots.empty()) return nullptr;
    GameObject* list = built.Roots.front();
    list->SetName("Dropdown List");

    auto* first = dynamic_cast<Toggle*>(CopiedComponent(*item, original, built));
    if (!first) {
        // Without its item the copy is of no use, and it must not stay behind beside the plain
        // list.
        Destroy(list);
        return nullptr;
    }
    const Text* label = _itemText.Get();
    Text* firstLabel = label ? dynamic_cast<Text*>(CopiedComponent(*label, original, built)) : nullptr;
    if (!firstLabel) firstLabel = first->GetGameObject().GetComponentInChildren<Text>(true);
    GameObject& row = first->GetGameObject();
    auto& rowRect = static_cast<RectTransform&>(row.GetTransform());
    const float height = rowRect.GetRect().height;
    const Vector2 at = rowRect.AnchoredPosition();

    // Every row is a copy of the first, made before any is wired.
    std::vector<Toggle*> toggles{first};
    std::vector<Text*> labels{firstLabel};
    for (size_t i = 1; i < _options.size(); ++i) {
        BuildOptions rowOptions;
        rowOptions.Parent = row.GetTransform().Parent();
        const BuiltObjects copy = InstantiateWithIds(row, rowOptions);
        auto* toggle = dynamic_cast<Toggle*>(CopiedComponent(*first, row, copy));
        // A failed copy ends the rows early. The steps below count toggles rather than options, so
        // they stay within both vectors.
        if (!toggle) break;
        toggles.push_back(toggle);
        // A missing label is stored as null to keep labels and toggles matched index for index.
        labels.push_back(firstLabel ? dynamic_cast<Text*>(CopiedComponent(*firstLabel, row, copy)) : nullptr);
    }
    const int count = static_cast<int>(toggles.size());
    // The rows hold a handle instead of a bare pointer, so a click does nothing once the dropdown
    // is gone.
    const Ref<Dropdown> self(this);
    for (int i = 0; i < count; ++i) {
        Toggle& toggle = *toggles[static_cast<size_t>(i)];
        const std::string& text = _options[static_cast<size_t>(i)].Text;
        toggle.GetGameObject().SetName(RowName(i, text));
        toggle.GetGameObject().SetActive(true);
        // Rows step down from the first: with its y at -4 and a height of 20, row 2 lands at -44.
        static_cast<RectTransform&>(toggle.GetTransform())
            .SetAnchoredPosition({at.x, at.y - height * static_cast<float>(i)});
        if (Text* shown = labels[static_cast<size_t>(i)]) shown->SetText(text);
        // Out of any group: turning one row on must not turn another off and choose it.
        toggle.SetGroup(nullptr);
        toggle.SetIsOnWithoutNotify(i == _value);
        // The new state is ignored: clicking the row that is already on turns it off, and that
        // still chooses it.
        toggle.onValueChanged.AddListener([self, i](bool) {
            if (Dropdown* dropdown = self.Get()) dropdown->Choose(i);
        });
    }
    // The rows' parent grows to hold them all; a list taller than that shrinks to it.
    if (auto* content = dynamic_cast<RectTransform*>(row.GetTransform().Parent())) {
        // Whatever the content had beyond one row is kept as padding: 28 high around a row of 20
        // leaves 8, so five rows make 108. A list 150 high then has 42 to spare and shrinks to
        // 108.
        const float padding = content->GetRect().height - height;
        content->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, height * static_cast<float>(count) + padding);
        auto& listRect = static_cast<RectTransform&>(list->GetTransform());
        const float spare = listRect.GetRect().height - content->GetRect().height;
        if (content != &listRect && spare > 0)
            listRect.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, listRect.GetRect().height - spare);
    }
    return list;
}

GameObject* Dropdown::PlainList(RectTransform& control) {
    const int count = static_cast<int>(_options.size());
    // A control with no height yet would give rows of no height, so 30 stands in.
    const float height = control.GetRect().height > 0 ? control.GetRect().height : 30.0f;
    const Text* caption = _captionText.Get();

    GameObject* list = GameObject::Create("Dropdown List", &control);
    list->SetLayer(GetGameObject().Layer());
    RectTransform& listRect = RectTransform::Ensure(*list);
    // Below the control, as wide as it.
    listRect.SetAnchors({0, 0}, {1, 0});
    listRect.SetPivot({0.5f, 1});
    listRect.SetSizeDelta({0, height * static_cast<float>(count)});
    listRect.SetAnchoredPosition({0, 0});
    list->AddComponent<Image>()->SetColor(ListColor);

    const Ref<Dropdown> self(this);
    for (int i = 0; i < count; ++i) {
        const std::string& text = _options[static_cast<size_t>(i)].Text;
        GameObject* row = GameObject::Create(RowName(i, text), &listRect);
        row->SetLayer(list->Layer());
        RectTransform& rowRect = RectTransform::Ensure(*row);
        rowRect.SetAnchors({0, 1}, {1, 1});
        rowRect.SetPivot({0.5f, 1});
        // Each row gives up 1 unit on every side: with a height of 30, row 2 spans -61 to -89 in a
        // slot from -60 to -90.
        rowRect.SetSizeDelta({-2, height - 2});
        rowRect.SetAnchoredPosition({0, -1 - height * static_cast<float>(i)});
        row->AddComponent<Image>()->SetColor(i == _value ? ChosenRowColor : RowColor);
        row->AddComponent<Button>()->onClick.AddListener([self, i] {
            if (Dropdown* dropdown = self.Get()) dropdown->Choose(i);
        });

        GameObject* labelObject = GameObject::Create("Item Label", &rowRect);
        labelObject->SetLayer(list->Layer());
        StretchedIn(*labelObject, {10, 0});
        auto* label = labelObject->AddComponent<Text>();
        if (caption) {
            label->SetFont(caption->FontPath());
            label->SetFontSize(caption->FontSize());
            label->SetColor(caption->GetColor());
        } else {
            // Half the row's height, but at least 10: a height of 30 gives 15, and 16 gives 10.
            label->SetFontSize(std::max(10, static_cast<int>(std::lround(height * 0.5f))));
            label->SetColor(RowTextColor);
        }
        label->SetAlignment(TextAnchor::MiddleLeft);
        // Leaves the row's own image as what the pointer hits.
        label->SetRaycastTarget(false);
        label->SetText(text);
    }
    return list;
}

GameObject* Dropdown::Blocker(Canvas& root) {
    // Made under the root canvas and stretched, so it covers the canvas wherever the dropdown
    // sits.
    GameObject* blocker = GameObject::Create("Blocker", &root.GetTransform());
    blocker->SetLayer(root.GetGameObject().Layer());
    StretchedIn(*blocker, {0, 0});
    auto* canvas = blocker->AddComponent<Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(ListSortingOrder - 1);
    // Unseen, but it takes every click that misses the list.
    blocker->AddComponent<Image>()->SetColor({0, 0, 0, 0});
    const Ref<Dropdown> self(this);
    blocker->AddComponent<Button>()->onClick.AddListener([self] {
        if (Dropdown* dropdown = self.Get()) dropdown->Hide();
    });
    return blocker;
}

void Dropdown::Hide() {
    // Hiding a closed list is harmless: both handles are empty by then.
    _expanded = false;
    // Gone from this frame's drawing and hits at once; destroyed at the end of the frame.
    for (Ref<GameObject>* part : {&_list, &_blocker}) {
        // An object already being destroyed is left alone; its handle is still cleared below.
        if (GameObject* object = part->Get(); object && !object->IsDestroying()) {
            object->SetActive(false);
            Destroy(object);
        }
        part->Reset();
    }
}

void Dropdown::Choose(int index) {
    // Rows survive until the end of the frame, so a late click on one is dropped here.
    if (!_expanded) return;
    // Closed before the listeners run, so one that opens the list again does not have it closed
    // under it.
    Hide();
    SetValue(index);
}

void Dropdown::OnPointerClick(PointerEventData& eventData) {
    if (eventData.Button != PointerButton::Left) return;
    if (_expanded) Hide();
    else Show();
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    // The blocker hangs under the root canvas, so disabling this object alone would leave it
    // catching clicks.
    Hide();
}

}  // namespace engine

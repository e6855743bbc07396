/*
 * Runs an on-screen developer console: a main panel and a row of columns, all made from templates.
 * Start subscribes to scene loads; each change of scene empties the columns and the parked items
 * and makes a new main panel, whose Fill is called when the console toggle turns on. The Add
 * methods make single items, and CreateVerticalScroll gathers them into a column placed last,
 * after dropping those that follow the source button's. Items marked DontDestroyObject are parked
 * when their column is dropped that way.
 */
#include "game/devtools/DeveloperController.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "game/core/IGameRoot.h"
#include "game/core/Paths.h"
#include "game/core/Provided.h"
#include "game/core/scenes/ISceneManager.h"
#include "game/core/time/TimeManager.h"
#include "game/core/utils/Utils.h"
#include "game/devtools/DeveloperControlPanelButtonItem.h"
#include "game/devtools/DeveloperControlPanelContainerItem.h"
#include "game/devtools/DeveloperControlPanelDropDownItem.h"
#include "game/devtools/DeveloperControlPanelInputField.h"
#include "game/devtools/DeveloperControlPanelToggleItem.h"
#include "game/devtools/DeveloperControlPanelVerticalScrollItem.h"
#include "game/devtools/DeveloperControllerMainPanel.h"

namespace {

// Built on each call, so Paths::ResourceDeveloper is not read during static initialization, whose
// order across source files is not fixed.
const std::string MainPanelTemplate() { return Paths::ResourceDeveloper + "DeveloperControllerMainPanel"; }

// Switches the component's whole object; null is ignored, so callers can pass Get() of an unset
// Ref.
void SetActive(engine::Component* component, bool active) {
    if (component) component->GetGameObject().SetActive(active);
}

// The cast gives null for a null transform as well as for one of another type, so both are
// skipped.
void RebuildNow(engine::Transform* transform) {
    if (auto* rect = dynamic_cast<engine::RectTransform*>(transform))
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

}  // namespace

void DeveloperController::Start() {
    SetActive(_leftPanelContainer.Get(), false);
    // Not a change of the player's: the toggle stays visible until one.
    if (engine::Toggle* toggle = _enableConsoleToggle.Get()) toggle->SetIsOnWithoutNotify(false);
    std::string current;
    if (ISceneManager* scenes = Provided<ISceneManager>::Instance()) {
        // The id is kept so that OnDestroy can remove the listener.
        _sceneListener = scenes->LoadEvent().AddListener(
            [self = engine::Ref<DeveloperController>(this)](const std::string& from, const std::string& to) {
                if (self) self->OnSceneChange(from, to);
            });
        current = scenes->CurrentSceneName();
    }
    // The empty name differs from a real scene's, so the first main panel is made here. Without a
    // scene manager both names are empty and OnSceneChange returns at once.
    OnSceneChange("", current);
}

void DeveloperController::Update() {
    engine::Text* stats = _statsText.Get();
    if (!stats) return;
    // IsExist comes before the Instance call below; when any condition fails the text is emptied.
    const bool show = IsConsoleToggle() && IGameRoot::IsDebug && Manager<TimeManager>::IsExist();
    stats->SetText(show ? std::to_string(Manager<TimeManager>::Instance()->AverageFps()) : std::string());
}

void DeveloperController::OnDestroy() {
    // A negative id means there is nothing to remove, and the IsExist test covers a scene manager
    // that goes away before this object.
    if (_sceneListener < 0 || !Provided<ISceneManager>::IsExist()) return;
    Provided<ISceneManager>::Instance()->LoadEvent().RemoveListener(_sceneListener);
    _sceneListener = -1;
}

// The parent of the columns, or null when the panel or its content is unset; callers test for
// that.
engine::Transform* DeveloperController::Columns() const {
    engine::ScrollRect* panel = _leftPanelContainer.Get();
    return panel ? panel->Content() : nullptr;
}

// Empties the parking holder too, so DontDestroyObject keeps an item through a column replacement
// but not through a scene change or a console toggle.
void DeveloperController::ClearColumnsAndParked() {
    if (engine::Transform* columns = Columns()) Utils::ClearChildObjects(*columns);
    if (engine::Transform* parked = _unDestroyAbleItems.Get()) Utils::ClearChildObjects(*parked);
}

void DeveloperController::NewMainPanel() {
    if (engine::GameObject* old = _developerPanel.Get()) engine::Destroy(old);
    // Reset before the template check, so a missing template leaves no panel instead of a
    // reference to the old one.
    _developerPanel.Reset();
    if (!engine::Assets::Exists(MainPanelTemplate())) {
        engine::Log::Warning("DeveloperController: no main panel at " + MainPanelTemplate());
        return;
    }
    engine::GameObject* panel = engine::Instantiate(MainPanelTemplate(), &GetTransform());
    if (!panel) return;
    _developerPanel.Reset(panel);
    if (auto* main = panel->GetComponent<DeveloperControllerMainPanel>()) main->Initialize(this);
}

void DeveloperController::OnSceneChange(const std::string& from, const std::string& to) {
    // Loading the same scene again keeps the columns and the main panel.
    if (from == to) return;
    ClearColumnsAndParked();
    NewMainPanel();
}

void DeveloperController::OnToggleConsole() {
    // Alpha 0 makes the toggle invisible while its object stays active.
    if (engine::Toggle* toggle = _enableConsoleToggle.Get())
        if (auto* group = toggle->GetGameObject().GetComponent<engine::CanvasGroup>()) group->SetAlpha(0);
    SetActive(_leftPanelContainer.Get(), IsConsoleToggle());
    // Cleared when turning on as well as off, so Fill starts with no columns left from before.
    ClearColumnsAndParked();
    if (!IsConsoleToggle()) return;
    if (engine::GameObject* panel = _developerPanel.Get())
        if (auto* main = panel->GetComponent<DeveloperControllerMainPanel>()) main->Fill();
}

void DeveloperController::EnableDisableStats() {
    if (engine::Text* stats = _statsText.Get()) EnableDisableStats(!stats->GetGameObject().ActiveSelf());
}

void DeveloperController::EnableDisableStats(bool state) { SetActive(_statsText.Get(), state); }

// The flag goes straight to SetActive: true shows the columns, false hides them.
void DeveloperController::Show(bool hide) {
    // The column template is an asset here: what the call can reach of it is the columns made from it.
    if (engine::Transform* columns = Columns()) columns->GetGameObject().SetActive(hide);
}

// Replaces the main panel and clears the columns like a scene change, but leaves the parked items
// in place.
void DeveloperController::Refresh() {
    if (engine::Transform* columns = Columns()) Utils::ClearChildObjects(*columns);
    NewMainPanel();
}

// Returns null when the template is unset or missing, when nothing is instantiated, or when the
// new object has no T, so callers test the result before using it.
template <class T>
T* DeveloperController::Make(const engine::TemplateRef& prefab, engine::Transform* parent) const {
    if (!prefab.IsSet() || !engine::Assets::Exists(prefab.Path)) {
        engine::Log::Warning("DeveloperController: no item template at " + prefab.Path);
        return nullptr;
    }
    engine::GameObject* obj = engine::Instantiate(prefab.Path, parent);
    if (!obj) return nullptr;
    // Gives every item scale 1, whatever its template or parent brought.
    obj->GetTransform().SetLocalScale({1, 1, 1});
    return obj->GetComponent<T>();
}

DeveloperControlPanelContainerItem* DeveloperController::AddControlItem(const std::string& label,
                                                                        engine::Transform* parent) {
    auto* item = Make<DeveloperControlPanelContainerItem>(_containerPrefab, parent);
    if (item) item->Initialize(label);
    return item;
}

DeveloperControlPanelContainerItem* DeveloperController::AddControlItem(engine::Transform* container,
                                                                        const std::string& label,
                                                                        engine::GameObject* obj, engine::Transform*) {
    auto* item = Make<DeveloperControlPanelContainerItem>(_containerPrefab, container);
    if (item) item->Initialize(label, obj);
    return item;
}

// The row becomes a direct child of the columns' parent, so CreateVerticalScroll counts it among
// the columns.
DeveloperControlPanelContainerItem* DeveloperController::AddControlItem(const std::string& label,
                                                                        engine::GameObject* obj, engine::Transform*) {
    auto* item = Make<DeveloperControlPanelContainerItem>(_containerPrefab, Columns());
    if (item) item->Initialize(label, obj);
    return item;
}

DeveloperControlPanelToggleItem* DeveloperController::AddToggle(std::function<void(bool)> action,
                                                                const std::string& text, engine::Transform* container,
                                                                bool defaultVal) {
    // Without a container the toggle waits among the parked items until a column takes it;
    // drop-downs and input fields do the same.
    auto* item = Make<DeveloperControlPanelToggleItem>(_togglePrefab, container ? container : ParkedItems());
    if (item) item->Initialize(std::move(action), text, defaultVal);
    return item;
}

DeveloperControlPanelDropDownItem* DeveloperController::AddDropDown(std::function<void(int)> action,
                                                                    const std::string& text,
                                                                    const std::vector<std::string>& options,
                                                                    engine::Transform* container) {
    auto* item = Make<DeveloperControlPanelDropDownItem>(_dropDownPrefab, container ? container : ParkedItems());
    // The first option, index 0, is the starting value.
    if (item) item->Initialize(std::move(action), text, options, 0);
    return item;
}

DeveloperControlPanelInputField* DeveloperController::AddInputField(std::function<void(std::string)> action,
                                                                    const std::string& text,
                                                                    engine::Transform* container) {
    auto* item = Make<DeveloperControlPanelInputField>(_inputPrefab, container ? container : ParkedItems());
    if (item) item->Initialize(std::move(action), text);
    return item;
}

DeveloperControlPanelButtonItem* DeveloperController::AddButton(std::function<void()> action, const std::string& text,
                                                                engine::Transform* container) {
    // A null container is passed on as it is, so the button is made without a parent and waits for
    // CreateVerticalScroll to place it.
    auto* item = Make<DeveloperControlPanelButtonItem>(_buttonPrefab, container);
    if (item) item->Initialize(std::move(action), text);
    return item;
}

DeveloperControlPanelButtonItem* DeveloperController::AddButton(std::function<void()> action, const std::string& text) {
    return AddButton(std::move(action), text, nullptr);
}

// The action receives the button itself, which it can hand to CreateVerticalScroll as the source.
DeveloperControlPanelButtonItem* DeveloperController::AddButton(
    std::function<void(DeveloperControlPanelButtonItem*)> action, const std::string& text) {
    auto* item = Make<DeveloperControlPanelButtonItem>(_buttonPrefab, nullptr);
    if (item) item->Initialize(std::move(action), text);
    return item;
}

// Opens a column for the source button. A source that is null or not yet in a column drops
// nothing, and the new column is just added at the end.
DeveloperControlPanelVerticalScrollItem* DeveloperController::CreateVerticalScroll(
    DeveloperControlPanelButtonItem* source, const std::vector<DeveloperControlPanelItem*>& content) {
    engine::Transform* columns = Columns();
    if (!columns) return nullptr;
    if (source && source->VerticalScroll) {
        const int p = source->VerticalScroll->GetTransform().GetSiblingIndex();
        // Removes each column after the source's. With four columns and the source in index 1,
        // index 2 is removed twice, and the loop stops at two children.
        while (columns->ChildCount() > p + 1) {
            engine::Transform* column = columns->GetChild(p + 1);
            auto* scroll = column->GetGameObject().GetComponent<DeveloperControlPanelVerticalScrollItem>();
            if (engine::Transform* items = scroll && scroll->Content ? scroll->Content.Get() : nullptr) {
                // A copy, because SetParent below takes children out of the list being walked.
                const std::vector<engine::Transform*> held = items->Children();
                for (engine::Transform* child : held)
                    if (auto* item = child->GetGameObject().GetComponent<DeveloperControlPanelItem>();
                        item && item->DontDestroyObject)
                        child->SetParent(ParkedItems(), false);
            }
            // Must be immediate, since the loop counts the children again, and must follow the
            // parking, or the marked items would go with the column.
            engine::DestroyImmediate(&column->GetGameObject());
        }
    }
    auto* column = Make<DeveloperControlPanelVerticalScrollItem>(_verticalScrollPrefab, columns);
    if (!column) return nullptr;
    column->GetTransform().SetAsLastSibling();
    std::vector<DeveloperControlPanelItem*> items;
    items.reserve(content.size() + 1);
    // The header row carries the source button's text, or "Default" without a source, and comes
    // first.
    if (auto* header = AddControlItem(source ? source->GetText() : std::string("Default"), nullptr))
        items.push_back(header);
    items.insert(items.end(), content.begin(), content.end());
    engine::Transform* holder = column->Content ? column->Content.Get() : &column->GetTransform();
    for (DeveloperControlPanelItem* item : items) {
        // An Add method that failed leaves a null in the content; it is skipped.
        if (!item) continue;
        // Lets an item of this column act as the source later, when its column's index decides
        // what is dropped.
        item->VerticalScroll.Reset(column);
        // Moves the item out of the parking holder, if it was there, without keeping its world
        // placement.
        item->GetTransform().SetParent(holder, false);
        item->GetTransform().SetLocalScale({1, 1, 1});
    }
    RebuildNow(holder);
    return column;
}

// Lays out each column before their common parent, so the parent is arranged from sizes that are
// already up to date.
void DeveloperController::Rebuild() {
    engine::Transform* columns = Columns();
    if (!columns) return;
    for (engine::Transform* column : columns->Children()) RebuildNow(column);
    RebuildNow(columns);
}

/*
 * Runs an overlay for switching scenes. Init builds one hidden list view per theme and a button
 * that opens it, then subscribes to scene changes and to the drag callbacks of the open button. A
 * theme click goes through ShowView, and a scene click through GoToScene, which closes the overlay
 * and loads. _currentView and _lastView give ShowLastView one step of history. The callbacks hold
 * a Ref to the debugger and check it before use.
 */
#include "game/devtools/SceneDebugger.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Scenes.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "game/devtools/SceneListView.h"

namespace {

// Takes the pointer of a Ref that may be unset: null is skipped.
void SetActive(engine::GameObject* obj, bool active) {
    if (obj) obj->SetActive(active);
}

}  // namespace

void SceneDebugger::Awake() { engine::Destroy(&GetGameObject()); }

void SceneDebugger::OnDestroy() {
    if (_sceneListener >= 0) engine::Scenes::ActiveSceneChanged().RemoveListener(_sceneListener);
    _sceneListener = -1;
    // Instance is cleared only by the debugger it points to, so an older one going away leaves a
    // newer one in place.
    if (Instance.Get() == this) Instance.Reset();
}

// Asks about the whole hierarchy, so it can be false after SetIsActive(true) while a parent is
// inactive.
bool SceneDebugger::IsActive() const { return _openViewButton && _openViewButton->GetGameObject().ActiveInHierarchy(); }

void SceneDebugger::SetIsActive(bool active) {
    if (engine::Button* button = _openViewButton.Get()) button->GetGameObject().SetActive(active);
}

engine::Button* SceneDebugger::MakeButton(engine::Transform* parent, const std::string& label,
                                          const engine::Color& color, std::function<void()> onClick) const {
    if (!_debugerButton.IsSet() || !engine::Assets::Exists(_debugerButton.Path)) return nullptr;
    engine::GameObject* obj = engine::Instantiate(_debugerButton.Path, parent);
    if (!obj) return nullptr;
    auto* button = obj->GetComponent<engine::Button>();
    // Button, image and text are each optional: a template without a Button still gets its colour
    // and label, but the click handler is dropped and null is returned.
    if (button) button->onClick.AddListener(std::move(onClick));
    if (auto* image = obj->GetComponent<engine::Image>()) image->SetColor(color);
    if (auto* text = obj->GetComponentInChildren<engine::Text>(true)) text->SetText(label);
    return button;
}

void SceneDebugger::Init() {
    Instance.Reset(this);
    if (_sceneList) {
        for (const Theme& theme : _sceneList->Themes()) {
            engine::GameObject* view = InitSceneView(theme);
            SetActive(view, false);
            // A view that could not be made is stored too, as null, which keeps _scenesView in
            // step with the theme indices.
            _scenesView.emplace_back(view);
            const engine::Ref<engine::GameObject> viewRef(view);
            MakeButton(_themesContentParent.Get(), theme.Name(), theme.Color(),
                       [self = engine::Ref<SceneDebugger>(this), viewRef] {
                           if (self) self->ShowView(viewRef.Get());
                       });
        }
    }
    _sceneListener = engine::Scenes::ActiveSceneChanged().AddListener(
        [self = engine::Ref<SceneDebugger>(this)](const std::string& previous, const std::string& scene) {
            if (self) self->OnSceneLoaded(previous, scene);
        });
    if (DragNDropUI* drag = _buttonDragNDrop.Get()) {
        const engine::Ref<SceneDebugger> self(this);
        drag->OnDragStart = [self] {
            if (self) self->OnDragStartButton();
        };
        drag->OnDragEnd = [self] {
            if (self) self->OnDragEndButton();
        };
    }
}

engine::GameObject* SceneDebugger::InitSceneView(const Theme& theme) {
    if (!_listPrefab.IsSet() || !engine::Assets::Exists(_listPrefab.Path)) return nullptr;
    engine::GameObject* obj = engine::Instantiate(_listPrefab.Path, _sceneListParent.Get());
    auto* view = obj ? obj->GetComponent<SceneListView>() : nullptr;
    // A template without a SceneListView still counts as a view, but has no header text or scene
    // buttons set.
    if (!view) return obj;
    view->SetHeaderText(theme.Name());
    for (const std::string& scene : theme.Scenes())
        MakeButton(view->SceneListParrent(), scene, theme.Color(), [self = engine::Ref<SceneDebugger>(this), scene] {
            if (self) self->GoToScene(scene);
        });
    return obj;
}

void SceneDebugger::ShowView(engine::GameObject* view) {
    SetActive(_blocker.Get(), true);
    SetActive(_mainView.Get(), true);
    if (engine::GameObject* current = _currentView.Get()) {
        // Only one step is remembered: after views A, B and C, the last view is B.
        _lastView.Reset(current);
        current->SetActive(false);
    }
    _currentView.Reset(view);
    SetActive(view, true);
}

void SceneDebugger::ShowLastView() {
    engine::GameObject* current = _currentView.Get();
    SetActive(current, false);
    // From the themes view, going back closes the overlay. With themes and then a list opened, the
    // first call returns to the themes and the second ends here.
    if (current && current == _themesView.Get()) return HideView();
    _currentView = _lastView;
    SetActive(_currentView.Get(), true);
}

void SceneDebugger::HideView() {
    SetActive(_blocker.Get(), false);
    SetActive(_currentView.Get(), false);
    SetActive(_mainView.Get(), false);
    // Forgetting both views makes the next ShowView start without history.
    _currentView.Reset();
    _lastView.Reset();
}

void SceneDebugger::GoToScene(const std::string& sceneName) {
    // The load destroys the overlay and the button whose click may hold the name.
    const std::string scene = sceneName;
    HideView();
    engine::Scenes::LoadScene(scene);
    // Uses only the local copy and a static list, so it does not depend on this object outliving
    // the load.
    if (OnSceneSwitched.ListenerCount() > 0) OnSceneSwitched.Invoke(scene);
}

void SceneDebugger::OnSceneLoaded(const std::string&, const std::string&) {
    // The canvas is pointed at the main camera again after each change, as the previous scene's
    // camera may be gone.
    if (engine::Canvas* canvas = _canvas.Get()) canvas->SetWorldCamera(engine::Camera::Main());
    if (engine::Text* label = currentSceneName.Get()) label->SetText("Current: " + engine::Scenes::ActiveScene().Name);
}

void SceneDebugger::OnDragStartButton() {
    // The open button takes no clicks until OnDragEndButton, so a drag is not also a press.
    if (engine::Button* button = _openViewButton.Get()) button->SetInteractable(false);
}

void SceneDebugger::OnDragEndButton() {
    if (engine::Button* button = _openViewButton.Get()) button->SetInteractable(true);
}

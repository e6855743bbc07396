#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/Behaviour.h"
#include "engine/core/CallbackList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/devtools/DragNDropUI.h"
#include "game/devtools/SceneList.h"

/// A scene switcher overlay: themes of coloured buttons, each opening a list of scenes to load.
/// It removes itself wherever it is placed (its object is destroyed as soon as it is made), so the
/// game never shows it; its views work once Init has run.
class SceneDebugger : public engine::Behaviour {
public:
    /// Raised with a scene's name once GoToScene has started loading it.
    inline static engine::CallbackList<std::string> OnSceneSwitched;
    inline static engine::Ref<SceneDebugger> Instance;

    bool IsActive() const;
    void SetIsActive(bool active);

    /// Builds a list view per theme and the theme buttons, and follows the scene loads.
    void Init();
    engine::GameObject* InitSceneView(const Theme& theme);
    void ShowView(engine::GameObject* view);
    void ShowLastView();
    void HideView();
    /// Loads the scene directly through the engine: no loading window, no profile save.
    void GoToScene(const std::string& sceneName);
    void OnSceneLoaded(const std::string& previous, const std::string& scene);
    void OnDragStartButton();
    void OnDragEndButton();

    engine::GameObject* CurrentView() const { return _currentView.Get(); }
    engine::GameObject* LastView() const { return _lastView.Get(); }
    const std::vector<engine::Ref<engine::GameObject>>& ScenesView() const { return _scenesView; }
    engine::GameObject* ThemesView() const { return _themesView.Get(); }

    template <class V>
    void Fields(V& v) {
        v("_canvas", _canvas);
        v("_blocker", _blocker);
        v("_sceneList", _sceneList);
        v("_openViewButton", _openViewButton);
        v("_buttonDragNDrop", _buttonDragNDrop);
        v("currentSceneName", currentSceneName);
        v("_themesView", _themesView);
        v("_mainView", _mainView);
        v("_listPrefab", _listPrefab);
        v("_debugerButton", _debugerButton);
        v("_themesContentParent", _themesContentParent);
        v("_sceneListParent", _sceneListParent);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Button* MakeButton(engine::Transform* parent, const std::string& label, const engine::Color& color,
                               std::function<void()> onClick) const;

    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<engine::GameObject> _blocker;
    std::shared_ptr<SceneList> _sceneList;
    engine::Ref<engine::Button> _openViewButton;
    engine::Ref<DragNDropUI> _buttonDragNDrop;
    engine::Ref<engine::Text> currentSceneName;
    engine::Ref<engine::GameObject> _themesView;
    engine::Ref<engine::GameObject> _mainView;
    std::vector<engine::Ref<engine::GameObject>> _scenesView;
    engine::TemplateRef _listPrefab;
    engine::TemplateRef _debugerButton;
    engine::Ref<engine::Transform> _themesContentParent;
    engine::Ref<engine::Transform> _sceneListParent;
    engine::Ref<engine::GameObject> _currentView;
    engine::Ref<engine::GameObject> _lastView;
    int _sceneListener = -1;
};

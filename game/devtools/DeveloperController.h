#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

class DeveloperControlPanelItem;
class DeveloperControlPanelButtonItem;
class DeveloperControlPanelContainerItem;
class DeveloperControlPanelDropDownItem;
class DeveloperControlPanelInputField;
class DeveloperControlPanelToggleItem;
class DeveloperControlPanelVerticalScrollItem;

/// The developer console of debug runs: the toggle, the frame-rate label and the left panel of
/// columns. It makes the panel's items from its templates and gives every newly loaded scene a
/// fresh main panel.
class DeveloperController : public engine::Behaviour {
public:
    void Update() override;
    bool IsConsoleToggle() const { return _enableConsoleToggle && _enableConsoleToggle->IsOn(); }
    /// A load of another scene replaces the main panel and clears every column and parked item;
    /// reloading the current scene keeps them.
    void OnSceneChange(const std::string& from, const std::string& to);
    /// The toggle's change: shows or hides the left panel and builds the root column anew.
    void OnToggleConsole();
    void EnableDisableStats();
    void EnableDisableStats(bool state);
    void Show(bool hide);
    /// A new main panel, as at a scene change, with the parked items kept.
    void Refresh();

    // The item factory. Items made with no container wait under the parked-items holder
    // (toggles, drop-downs, fields) or at the scene root (buttons, text rows) until a column
    // takes them.
    DeveloperControlPanelContainerItem* AddControlItem(const std::string& label, engine::Transform* parent);
    DeveloperControlPanelContainerItem* AddControlItem(engine::Transform* container, const std::string& label,
                                                       engine::GameObject* obj, engine::Transform* trans);
    DeveloperControlPanelContainerItem* AddControlItem(const std::string& label, engine::GameObject* obj,
                                                       engine::Transform* trans);
    DeveloperControlPanelToggleItem* AddToggle(std::function<void(bool)> action, const std::string& text,
                                               engine::Transform* container, bool defaultVal);
    DeveloperControlPanelDropDownItem* AddDropDown(std::function<void(int)> action, const std::string& text,
                                                   const std::vector<std::string>& options,
                                                   engine::Transform* container);
    DeveloperControlPanelInputField* AddInputField(std::function<void(std::string)> action, const std::string& text,
                                                   engine::Transform* container);
    DeveloperControlPanelButtonItem* AddButton(std::function<void()> action, const std::string& text,
                                               engine::Transform* container);
    DeveloperControlPanelButtonItem* AddButton(std::function<void()> action, const std::string& text);
    DeveloperControlPanelButtonItem* AddButton(std::function<void(DeveloperControlPanelButtonItem*)> action,
                                               const std::string& text);

    /// Replaces the columns right of the source's column by a new one holding a header (the
    /// source's label, "Default" without a source) and `content`; marked items of the replaced
    /// columns are parked.
    DeveloperControlPanelVerticalScrollItem* CreateVerticalScroll(
        DeveloperControlPanelButtonItem* source, const std::vector<DeveloperControlPanelItem*>& content);
    /// Lays every column out now, then the left panel.
    void Rebuild();

    engine::Transform* Columns() const;
    engine::Transform* ParkedItems() const { return _unDestroyAbleItems.Get(); }
    engine::GameObject* DeveloperPanel() const { return _developerPanel.Get(); }
    engine::Toggle* ConsoleToggle() const { return _enableConsoleToggle.Get(); }
    engine::Text* StatsText() const { return _statsText.Get(); }
    engine::ScrollRect* LeftPanel() const { return _leftPanelContainer.Get(); }

    template <class V>
    void Fields(V& v) {
        v("_leftPanelContainer", _leftPanelContainer);
        v("_unDestroyAbleItems", _unDestroyAbleItems);
        v("_enableConsoleToggle", _enableConsoleToggle);
        v("_statsText", _statsText);
        v("_verticalScrollPrefab", _verticalScrollPrefab);
        v("_buttonPrefab", _buttonPrefab);
        v("_inputPrefab", _inputPrefab);
        v("_dropDownPrefab", _dropDownPrefab);
        v("_togglePrefab", _togglePrefab);
        v("_containerPrefab", _containerPrefab);
    }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    template <class T>
    T* Make(const engine::TemplateRef& prefab, engine::Transform* parent) const;
    void ClearColumnsAndParked();
    void NewMainPanel();

    engine::Ref<engine::ScrollRect> _leftPanelContainer;
    engine::Ref<engine::Transform> _unDestroyAbleItems;
    engine::Ref<engine::Toggle> _enableConsoleToggle;
    engine::Ref<engine::Text> _statsText;
    engine::TemplateRef _verticalScrollPrefab;
    engine::TemplateRef _buttonPrefab;
    engine::TemplateRef _inputPrefab;
    engine::TemplateRef _dropDownPrefab;
    engine::TemplateRef _togglePrefab;
    engine::TemplateRef _containerPrefab;
    engine::Ref<engine::GameObject> _developerPanel;
    int _sceneListener = -1;
};

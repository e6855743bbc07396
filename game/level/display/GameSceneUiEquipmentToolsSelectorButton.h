/*
 * Declares a tool button whose type and visual parts come from its template, while its callback,
 * open state and needed stage come from Init. The tools panel compares Type with each tool to pick
 * the template, then calls Init on the copy it makes.
 */
#pragma once

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/level/LevelEquipmentType.h"
#include "game/level/display/GameSceneUiEquipment.h"

class LevelMaster;

/// One tool's button in the tools panel; locked, it is dimmed and names the stage that opens it.
class GameSceneUiEquipmentToolsSelectorButton : public GameSceneUiEquipment {
public:
    using Action = std::function<void(LevelEquipmentType)>;

    void Init(LevelMaster* master, Action action, bool isOpened, int levelNeed);
    void Refresh();
    void OnClick();

    LevelEquipmentType Type() const { return _type; }
    engine::Image* Picture() const { return _picture.Get(); }
    LevelMaster* Master() const { return _master.Get(); }
    bool IsOpened() const { return _isOpened; }

    template <class V>
    void Fields(V& v) {
        v("_picture", _picture);
        v("_type", _type);
        v("_lock", _lock);
        v("_lockTitle", _lockTitle);
    }

private:
    engine::Ref<engine::Image> _picture;
    // Read from the template and left alone by Init, so a button made from another tool's template
    // reports that template's type.
    LevelEquipmentType _type = LevelEquipmentType::Hand;
    engine::Ref<engine::GameObject> _lock;
    engine::Ref<engine::Text> _lockTitle;
    Action _action;
    // Locked until Init says otherwise, so an early click does nothing.
    bool _isOpened = false;
    int _levelNeed = -1;
    engine::Ref<LevelMaster> _master;
};

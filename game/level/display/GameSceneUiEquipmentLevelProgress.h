/*
 * Declares the stage progress panel, which is driven by events: a level start fills it through
 * Init and a language change refreshes its text. The references listed in Fields are its outside
 * setup, while the stage and level are shared with their other owners and set by Init.
 */
#pragma once

#include <memory>

#include "engine/assets/Template.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/level/display/GameSceneUiEquipment.h"

namespace Core::Profile {
class Stage;
class Level;
}  // namespace Core::Profile
struct LevelStartEvent;
struct LevelEndEvent;
struct SettingsLanguageChangeEvent;

/// The title "Level N" and one picture per level of the stage, lit for those before the one
/// being played.
class GameSceneUiEquipmentLevelProgress : public GameSceneUiEquipment {
public:
    void Init(std::shared_ptr<Core::Profile::Stage> stage, std::shared_ptr<Core::Profile::Level> level);
    void OnChangeLanguage(const SettingsLanguageChangeEvent&);

    template <class V>
    void Fields(V& v) {
        v("_container", _container);
        v("_title", _title);
        v("_backGround", _backGround);
        v("_levelPrefab", _levelPrefab);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnLevelStart(const LevelStartEvent& e);
    void OnLevelEnd(const LevelEndEvent&) {}
    void SetTitle();

    engine::Ref<engine::RectTransform> _container;
    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Image> _backGround;
    engine::TemplateRef _levelPrefab;
    // Both stay null until an Init passes its checks, and OnChangeLanguage takes that as a sign
    // that there is nothing to refresh.
    std::shared_ptr<Core::Profile::Stage> _stage;
    std::shared_ptr<Core::Profile::Level> _level;
};

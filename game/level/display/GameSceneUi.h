#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector3.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/core/events/EventsSubscriber.h"
#include "game/level/display/GameSceneUiEquipment.h"
#include "game/level/display/GameSceneUiEquipmentType.h"
#include "game/ui/widgets/PulsingEffectObject.h"

namespace Core::Profile {
class Stage;
class Level;
}  // namespace Core::Profile
class LevelMaster;
struct LevelStartEvent;
struct LevelEndEvent;

/// The in-level display: the restart, settings and skip buttons, the fade cover shown before
/// the scene is left, and the panels that the level master and the controllers ask for, at most
/// one of each kind. The skip button slides in once its countdown has run out and a rewarded
/// video is ready.
class GameSceneUi : public engine::Behaviour {
public:
    /// The panel of that kind, made from its template on first request; null when the kind is
    /// held by a panel of another class, or when the panel cannot be made (logged).
    template <class T>
    T* CreateGetEquipment(GameSceneUiEquipmentType type) {
        if (auto found = _equipments.find(type); found != _equipments.end() && found->second.Get())
            return dynamic_cast<T*>(found->second.Get());
        return static_cast<T*>(MakeEquipment(
            type, [](engine::GameObject& object) -> GameSceneUiEquipment* { return object.GetComponent<T>(); }));
    }
    /// Destroys the panel of that kind; a later request makes a fresh one.
    void DestroyEquipment(GameSceneUiEquipmentType type);

    /// Where a scene point appears on this display's canvas, as a world position on it.
    engine::Vector3 GetWorldToScreenPoint(const engine::Vector3& worldPoint) const;
    /// Covers the screen; shown before the scene is left.
    void SetFade();
    void Show();
    void Hide();
    engine::RectTransform* EffectsLayer() const { return _effectsLayer.Get(); }
    engine::Canvas* GetCanvas() const { return _canvas.Get(); }

    void OnClickRestart();
    void OnClickSettings();
    void OnClickSkip();
    void OnClickHome();
    void ShowSkipButton();
    void HideSkipButton();
    void PulseAgainButton();

    template <class V>
    void Fields(V& v) {
        v("_canvas", _canvas);
        v("_root", _root);
        v("_skipButton", _skipButton);
        v("_againButton", _againButton);
        v("_equipmentsContainer", _equipmentsContainer);
        v("_settingsButton", _settingsButton);
        v("_effectsLayer", _effectsLayer);
        v("_fade", _fade);
        v("_againPulsing", _againPulsing);
        v("_againParticle", _againParticle);
    }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override { _subscriber.Destroy(); }

private:
    using PanelOf = GameSceneUiEquipment* (*)(engine::GameObject&);
    GameSceneUiEquipment* MakeEquipment(GameSceneUiEquipmentType type, PanelOf panelOf);
    void OnLevelStart(const LevelStartEvent& e);
    void OnLevelEnd(const LevelEndEvent& e);
    engine::Routine SkipCountdown();
    void RefreshCamera();
    static void SetActive(engine::Component* part, bool active);

    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<engine::GameObject> _root;
    engine::Ref<engine::RectTransform> _skipButton;
    engine::Ref<engine::RectTransform> _againButton;
    engine::Ref<engine::RectTransform> _equipmentsContainer;
    engine::Ref<engine::RectTransform> _settingsButton;
    engine::Ref<engine::RectTransform> _effectsLayer;
    engine::Ref<engine::GameObject> _fade;
    engine::Ref<PulsingEffectObject> _againPulsing;
    engine::Ref<engine::GameObject> _againParticle;

    float _skipButtonTimer = 0;
    bool _skipTimerWork = false;
    std::shared_ptr<Core::Profile::Stage> _stage;
    std::shared_ptr<Core::Profile::Level> _level;
    engine::Ref<LevelMaster> _master;
    std::map<GameSceneUiEquipmentType, engine::Ref<GameSceneUiEquipment>> _equipments;
    EventsSubscriber<GameSceneUi> _subscriber{this};
};

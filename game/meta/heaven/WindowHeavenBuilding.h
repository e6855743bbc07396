#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "game/core/windows/WindowBase.h"
#include "game/meta/heaven/HeavenBuilding.h"

/// A card of one heaven building, its camera on the building; nothing shows it.
class WindowHeavenBuilding : public WindowBase {
public:
    void Initialize(Scenes::HeavenScene::HeavenBuilding* build);
    /// Speeds nothing up.
    void OnClickSpeedUp() {}

    template <class V>
    void Fields(V& v) {
        v("_camera", _camera);
        v("_timerTitle", _timerTitle);
        v("_buttonTitle", _buttonTitle);
    }

private:
    engine::Ref<engine::Camera> _camera;
    engine::Ref<engine::Text> _timerTitle;
    engine::Ref<engine::Text> _buttonTitle;
    engine::Ref<Scenes::HeavenScene::HeavenBuilding> _build;
};

/*
 * Points the card's camera at the given building and fills in the button text once.
 */
#include "game/meta/heaven/WindowHeavenBuilding.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "game/core/localization/LocalizationManager.h"
#include "game/core/localization/TextFormat.h"

void WindowHeavenBuilding::Initialize(Scenes::HeavenScene::HeavenBuilding* build) {
    _build.Reset(build);
    // Without a building or its centre the camera stays where it was.
    if (engine::Camera* camera = _camera.Get(); camera && build && build->Center())
        camera->GetTransform().SetPosition(build->Center()->Position());
    engine::Text* title = _buttonTitle.Get();
    if (!title) return;
    // An exception while the text is fetched or filled in is logged and goes no further, so the
    // card keeps its earlier title.
    try {
        LocalizationManager* localization = Manager<LocalizationManager>::Instance();
        if (!localization) return;
        title->SetText(FormatText(localization->GetLocale(*title, "window_hell_building_speed_up", true), {"30", "0"}));
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("window heaven building ") + error.what());
    }
}

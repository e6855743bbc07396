/*
 * Runs a timed opening: Init dresses the window, stores the action and starts the pop, the
 * animation and a delayed routine, which calls Open to run the action and close. Open can also be
 * called directly.
 */
#include "game/ui/windows/WindowChestOpen.h"

#include <algorithm>
#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/ui/windows/PopScale.h"
#include "game/ui/windows/ShopCellLook.h"

void WindowChestOpen::Init(const std::string& id, std::function<void()> onDone) {
    const auto view = std::find_if(_viewList.begin(), _viewList.end(), [&](const ChestView& v) { return v.Id == id; });
    if (view != _viewList.end()) {
        SetPictureNativeSize(_picture.Get(), view->Icon);
        if (engine::Image* pattern = _pattern.Get()) {
            pattern->SetSprite(view->Pattern);
            engine::Color color = view->PatternColor;
            // The pattern is drawn at half opacity whatever alpha its view holds.
            color.a = 0.5f;
            pattern->SetColor(color);
        }
        if (engine::Image* shine = _shine.Get()) shine->SetColor(view->ShineColor);
        if (engine::Image* background = _background.Get()) background->SetColor(view->BackgroundColor);
    }
    // An action still waiting from an earlier Init is dropped without being run.
    _onDone = std::move(onDone);
    if (engine::Image* picture = _picture.Get()) PopScale(picture->GetTransform(), 0.8f, 1.2f);
    if (engine::Animator* anim = _anim.Get()) anim->Play("Open", true);
    // Without this, a second Init 0.3 s after the first would have its action run by the old
    // routine after 0.2 s.
    StopRoutine(_pendingOpen);
    _pendingOpen = StartRoutine(OpenLater());
}

engine::Routine WindowChestOpen::OpenLater() {
    // Real time, as the pop: a paused game still opens its chest.
    co_await engine::WaitForSecondsRealtime(OpenDelay);
    Open();
}

void WindowChestOpen::Open() {
    // The field is emptied before the call, so the action runs once even if it leads back into
    // Open; a later Open just closes.
    if (std::function<void()> onDone = std::exchange(_onDone, nullptr)) {
        try {
            onDone();
        } catch (const std::exception& error) {
            engine::Log::Warning(std::string("Chest open action failed: ") + error.what());
        } catch (...) {
            engine::Log::Warning("Chest open action failed");
        }
    }
    Close();
}

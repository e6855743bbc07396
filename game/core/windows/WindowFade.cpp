/*
 * Runs the timed fades through Animate, which sets the starting colour and then tweens alpha to 0
 * or 1. The overloads differ in where colour and time come from: the defaults set in OnCreated or
 * the caller's settings.
 */
#include "game/core/windows/WindowFade.h"

#include "engine/tween/Tweens.h"

void WindowFade::OnCreated() {
    // The base version looks up the window's canvas; without this call the camera refresh would
    // have none to work on.
    WindowBase::OnCreated();
    _defaultSettings = WindowFadeSettings(0.4f, engine::Color(0, 0, 0, 1));
}

void WindowFade::FadeIn() {
    if (engine::Image* image = _fadeImage.Get()) image->SetColor(engine::Color(0, 0, 0, 1));
}

void WindowFade::FadeIn(std::function<void()> onEnd) {
    Animate(_defaultSettings.Color, 1, _defaultSettings.Time, std::move(onEnd), false);
}

void WindowFade::FadeIn(WindowFadeSettings& settings, std::function<void()> onEnd) {
    settings.Color.a = 0;
    Animate(settings.Color, 1, settings.Time, std::move(onEnd), false);
}

void WindowFade::FadeOut(std::function<void()> onEnd) {
    Animate(_defaultSettings.Color, 0, _defaultSettings.Time, std::move(onEnd), true);
}

void WindowFade::FadeOut(const WindowFadeSettings& settings, std::function<void()> onEnd) {
    Animate(settings.Color, 0, settings.Time, std::move(onEnd), true);
}

void WindowFade::Animate(const engine::Color& from, float alpha, float time, std::function<void()> onEnd,
                         bool unblockAtEnd) {
    engine::Image* image = _fadeImage.Get();
    if (!image) return;
    // A fade in blocks the pointer from its start, and a fade out releases it only in the
    // completion callback.
    if (!unblockAtEnd) image->SetRaycastTarget(true);
    image->SetColor(from);
    // The callback outlives this call, so it keeps a reference to ask again at the end, not the
    // raw pointer.
    engine::Ref<engine::Image> target(image);
    engine::Tweens::Fade(*image, alpha, time)
        .SetUpdate(engine::UpdateType::RealTime)
        .ReplaceRunning()
        .OnComplete([target, unblockAtEnd, onEnd = std::move(onEnd)] {
            if (engine::Image* faded = target.Get(); faded && unblockAtEnd) faded->SetRaycastTarget(false);
            if (onEnd) onEnd();
        });
}

#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Image.h"
#include "game/core/windows/WindowBase.h"
#include "game/core/windows/WindowFadeSettings.h"

/// A window with a full-screen image that fades in and out. Fades run on real time, so a
/// paused game still fades; only the image's alpha is animated, and onEnd runs once at the end.
class WindowFade : public WindowBase {
public:
    /// Opaque black at once; pointer blocking stays as it was.
    void FadeIn();
    /// Blocks the pointer, takes the default colour and animates alpha to 1.
    void FadeIn(std::function<void()> onEnd);
    /// Sets the alpha of `settings.Color` to 0 (the caller's settings change), blocks the pointer
    /// and animates alpha to 1 over `settings.Time`.
    void FadeIn(WindowFadeSettings& settings, std::function<void()> onEnd);
    /// From the default colour to alpha 0; the pointer passes again when the fade ends.
    void FadeOut(std::function<void()> onEnd);
    void FadeOut(const WindowFadeSettings& settings, std::function<void()> onEnd);

    engine::Image* FadeImage() const { return _fadeImage.Get(); }

    void OnCreated() override;

    template <class V>
    void Fields(V& v) {
        v("_fadeImage", _fadeImage);
    }

protected:
    engine::Ref<engine::Image> _fadeImage;
    WindowFadeSettings _defaultSettings;

private:
    void Animate(const engine::Color& from, float alpha, float time, std::function<void()> onEnd, bool unblockAtEnd);
};

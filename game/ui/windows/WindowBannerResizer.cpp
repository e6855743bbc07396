/*
 * Sets the bottom offset of a rectangle every frame from the banner's current state, so showing or
 * hiding the banner needs no event.
 */
#include "game/ui/windows/WindowBannerResizer.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "game/profile/data/ProviderManager.h"
#include "game/services/ads/AdsManager.h"

void WindowBannerResizer::Setup() {
    // Setup runs at both Awake and Start, and the height from the settings replaces any stored one
    // each time.
    _height = Manager<ProviderManager>::Instance()->Data().SettingsData().BannerHeight();
    if (!_canvas.Get()) _canvas = GetGameObject().GetComponentInParent<engine::Canvas>();
    // The rectangle an editor would have filled in.
    if (!_rect.Get()) _rect = GetGameObject().GetComponent<engine::RectTransform>();
}

float WindowBannerResizer::Lift() const {
    const engine::Canvas* canvas = _canvas.Get();
    const float scale = canvas ? canvas->ScaleFactor() : 1.0f;
    // The distance of the scale from 1 adds height in either direction: with height 100 and
    // multiplier 1, scales of 1.5 and 0.5 both give 150.
    return _multiplier * (_height + std::abs(1.0f - scale) * _height);
}

void WindowBannerResizer::Update() {
    engine::RectTransform* rect = _rect.Get();
    AdsManager* ads = AdsManager::instance.Get();
    if (!rect || !_canvas.Get() || !ads) return;
    // Read back first so that the left offset in x survives.
    engine::Vector2 offset = rect->OffsetMin();
    offset.y = ads->isBannerShowed ? Lift() : 0.0f;
    rect->SetOffsetMin(offset);
}

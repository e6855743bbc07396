/*
 * Runs the road-map window behind its cover. Showing the window makes the cover opaque at once,
 * Initialize builds the map, and the map's second callback fades the cover out. The restart
 * callback is kept until it is used once or the window closes. Restart, next and home each remove
 * the stored RoadMapRequire preference.
 */
#include "game/meta/roadmap/WindowRoadMap.h"

#include <exception>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "game/core/storage/PrefsHelper.h"
#include "game/profile/Progress.h"

void WindowRoadMap::Initialize(std::shared_ptr<Core::Profile::Stage> stage, std::function<void()> onRestart) {
    _onRestart = std::move(onRestart);
    // The map's callbacks hold a handle, not a raw pointer, so one that arrives after the window
    // is destroyed finds null and does nothing.
    const engine::Ref<WindowRoadMap> self(this);
    try {
        Roadmap* map = _roadMap.Get();
        if (!map) throw std::runtime_error("the window holds no road map");
        map->Initialize(
            std::move(stage),
            [self] {
                if (WindowRoadMap* window = self.Get()) window->OnClickRestart();
            },
            [self] {
                if (WindowRoadMap* window = self.Get()) window->OnStart();
            });
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("[Critical] RoadMap Initialize ") + e.what());
        OnClickRestart();
        OnStart();
    }
}

void WindowRoadMap::OnShow(const WindowShowSettings& settings) {
    WindowBase::OnShow(settings);
    FadeCover(1, 0);
}

void WindowRoadMap::OnStart() { FadeCover(0, CoverFade); }

void WindowRoadMap::FadeCover(float alpha, float duration) {
    engine::Image* cover = _fadeUpper.Get();
    if (!cover) return;
    // An earlier fade must stop first, or it would go on writing its own alpha over the new one.
    _fade.Kill();
    if (duration <= 0) {
        engine::Color color = cover->GetColor();
        color.a = alpha;
        cover->SetColor(color);
        return;
    }
    _fade = engine::Tweens::Fade(*cover, alpha, duration).SetUpdate(engine::UpdateType::RealTime);
}

void WindowRoadMap::OnClickRestart() {
    PrefsHelper::Remove(PrefsType::RoadMapRequire);
    // Moved out and cleared before the call, so a second click restarts nothing, and a restart
    // that closes the window cannot destroy the function while it runs.
    const std::function<void()> restart = std::move(_onRestart);
    _onRestart = nullptr;
    if (restart) restart();
}

void WindowRoadMap::OnClickNext() { PrefsHelper::Remove(PrefsType::RoadMapRequire); }

void WindowRoadMap::OnClickHome() {
    PrefsHelper::Remove(PrefsType::RoadMapRequire);
    Core::Profile::Progress::Navigator().LoadScene("Home");
}

void WindowRoadMap::OnClose() {
    _onRestart = nullptr;
    WindowBase::OnClose();
}

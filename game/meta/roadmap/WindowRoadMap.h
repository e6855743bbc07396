#pragma once

#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Image.h"
#include "game/core/windows/WindowBase.h"
#include "game/meta/roadmap/Roadmap.h"

namespace Core::Profile {
class Stage;
}

/// The full-screen road-map window: the map behind a cover until it has settled, and the
/// buttons that leave it.
class WindowRoadMap : public WindowBase {
public:
    static constexpr float CoverFade = 0.5f;

    /// Builds the map with that stage as current (both may be absent). A build that fails fades
    /// the cover out all the same, so the player is never left behind it.
    void Initialize(std::shared_ptr<Core::Profile::Stage> stage, std::function<void()> onRestart);
    void OnShow(const WindowShowSettings& settings) override;
    /// The map has settled or started a first-time animation: the cover fades out.
    void OnStart();
    void OnClickRestart();
    void OnClickNext();
    void OnClickHome();
    void OnClose() override;

    Roadmap* Map() const { return _roadMap.Get(); }
    engine::Image* Cover() const { return _fadeUpper.Get(); }

    template <class V>
    void Fields(V& v) {
        v("_roadMap", _roadMap);
        v("_fadeUpper", _fadeUpper);
    }

private:
    void FadeCover(float alpha, float duration);

    engine::Ref<Roadmap> _roadMap;
    engine::Ref<engine::Image> _fadeUpper;
    std::function<void()> _onRestart;
    engine::TweenHandle _fade;
};

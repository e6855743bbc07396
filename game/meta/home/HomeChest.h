#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/core/events/EventsSubscriber.h"

namespace Core::Profile {
class RewardChest;
}
struct WindowCloseEvent;

/// The home tile of the reward chest's video ladder: its progress bar, and the button that
/// watches a video or, while a watched one waits, claims it in the chest window.
class HomeChest : public engine::Behaviour {
public:
    static constexpr float FillDelay = 0.6f;
    static constexpr float FillTime = 1.0f;

    /// The ladder's steps taken, as a fraction.
    static float GetFill();
    void Init();
    void OnUpdate() { Init(); }
    void OnWindowClose(const WindowCloseEvent& e);

    void OnClickBack();
    void OnClickGet();
    /// A rewarded video; once watched, the chest window.
    void OnClickAds();

    template <class V>
    void Fields(V& v) {
        v("_buttonAds", _buttonAds);
        v("_buttonGet", _buttonGet);
        v("_fillBar", _fillBar);
        v("_button", _button);
    }

    void Start() override;
    void OnDestroy() override;

private:
    static Core::Profile::RewardChest* Record();
    static void ShowChestWindow();

    engine::Ref<engine::GameObject> _buttonAds;
    engine::Ref<engine::GameObject> _buttonGet;
    engine::Ref<engine::Image> _fillBar;
    engine::Ref<engine::GameObject> _button;

    std::unique_ptr<EventsSubscriber<HomeChest>> _subscriber;
    Core::Profile::RewardChest* _listened = nullptr;
    int _updateListener = 0;
};

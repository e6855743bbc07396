#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/windows/WindowBase.h"
#include "game/ui/windows/WindowRateUsStart.h"

namespace engine {
class GameObject;
}

/// The five-star rating dialog: a rating page, then a thank-you page. Leaving it through its
/// close runs the action it was given.
class WindowRateUs : public WindowBase {
public:
    /// Stars from this many on ask the store for an in-app review.
    static constexpr int ReviewFromStars = 4;

    void Initialize(std::function<void()> action) { _closeAction = std::move(action); }

    /// Lights the stars up to `star`; the rate button then takes taps.
    void OnClick(WindowRateUsStart* star);
    /// Asks for the store review for four or five stars, then thanks.
    void OnClickRateUs();
    void OnClickContactUs();
    /// The contact link: a mail to the support address with an empty subject and body.
    static std::string ContactUsLink();

    /// Runs the close action once, then closes for good.
    void Close() override;
    /// Starts on the rating page with no star chosen and the rate button off.
    void OnShow(const WindowShowSettings& settings) override;
    void OnClose() override;

    int StarsCount() const { return _starsCount; }

    template <class V>
    void Fields(V& v) {
        v("_stars", _stars);
        v("_rateWindow", _rateWindow);
        v("_okWindow", _okWindow);
        v("_lessFourStartAudio", _lessFourStartAudio);
        v("_moreFourAudio", _moreFourAudio);
        v("_rateUsButton", _rateUsButton);
        v("_rateUsButtonCanvasGroup", _rateUsButtonCanvasGroup);
    }

private:
    void SetRateButton(bool on);

    std::vector<engine::Ref<WindowRateUsStart>> _stars;
    engine::Ref<engine::GameObject> _rateWindow;
    engine::Ref<engine::GameObject> _okWindow;
    std::vector<std::string> _lessFourStartAudio;
    std::string _moreFourAudio;
    /// The component that takes the rate button's taps; disabled, it takes none.
    engine::Ref<engine::Behaviour> _rateUsButton;
    engine::Ref<engine::CanvasGroup> _rateUsButtonCanvasGroup;
    int _starsCount = 0;
    std::function<void()> _closeAction;
};

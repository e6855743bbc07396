/*
 * Runs a rating dialog of two pages. A tap on a star comes back to OnClick, which lights the row
 * up to it, records the count and enables the rate button; OnClickRateUs then uses that count to
 * decide on a store review and turns to the second page. The close action lives from Initialize
 * until Close runs it or OnClose drops it.
 */
#include "game/ui/windows/WindowRateUs.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/platform/NativeBridge.h"
#include "game/core/UrlHelper.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/windows/WindowManager.h"
#include "game/services/publisher/StoreReviewManager.h"

void WindowRateUs::OnShow(const WindowShowSettings& settings) {
    if (engine::GameObject* ok = _okWindow.Get()) ok->SetActive(false);
    if (engine::GameObject* rate = _rateWindow.Get()) rate->SetActive(true);
    WindowBase::OnShow(settings);
    _starsCount = 0;
    // The stars are given their callback at each show, and empty references are passed over.
    for (const engine::Ref<WindowRateUsStart>& star : _stars)
        if (WindowRateUsStart* live = star.Get())
            live->Initialize([this](WindowRateUsStart* tapped) { OnClick(tapped); });
    SetRateButton(false);
}

void WindowRateUs::OnClick(WindowRateUsStart* star) {
    const auto found = std::find_if(_stars.begin(), _stars.end(), [star](const engine::Ref<WindowRateUsStart>& entry) {
        return entry.Get() == star;
    });
    AudioManager* audio = Manager<AudioManager>::Instance();
    if (found != _stars.end()) {
        const size_t index = static_cast<size_t>(found - _stars.begin());
        for (size_t i = 0; i < _stars.size(); ++i) {
            WindowRateUsStart* each = _stars[i].Get();
            if (!each) continue;
            // A tap on the third star has index 2: stars 0 to 2 light up, the rest go dark, and
            // the count becomes 3. A lower tap later therefore takes stars back.
            if (i <= index) each->Activate();
            else each->Deactivate();
        }
        _starsCount = static_cast<int>(index) + 1;
        // Index 3 is the fourth star, so this branch starts at the same count as ReviewFromStars.
        if (index > 2) {
            if (audio) audio->PlayOneShot(_moreFourAudio);
            SetRateButton(true);
            return;
        }
    }
    if (audio && !_lessFourStartAudio.empty()) audio->PlayOneShotRandom(_lessFourStartAudio);
    SetRateButton(true);
}

void WindowRateUs::SetRateButton(bool on) {
    if (engine::CanvasGroup* group = _rateUsButtonCanvasGroup.Get()) group->SetAlpha(on ? 1.0f : 0.5f);
    // The alpha only dims the button; disabling the component is what stops its taps.
    if (engine::Behaviour* button = _rateUsButton.Get()) button->SetEnabled(on);
}

void WindowRateUs::OnClickRateUs() {
    if (_starsCount >= ReviewFromStars)
        if (StoreReviewManager* review = StoreReviewManager::instance()) review->AskReview();
    if (engine::GameObject* ok = _okWindow.Get()) ok->SetActive(true);
    if (engine::GameObject* rate = _rateWindow.Get()) rate->SetActive(false);
}

std::string WindowRateUs::ContactUsLink() {
    const auto escape = [](const std::string& text) { return UrlHelper::Escape(text, "%20"); };
    return "mailto:" + UrlHelper::SupportMail + "?subject=" + escape("") + "&body=" + escape("");
}

void WindowRateUs::OnClickContactUs() { engine::NativeBridge::OpenUrl(ContactUsLink()); }

void WindowRateUs::Close() {
    // The action is taken out before it runs, so a Close called from inside it finds nothing to
    // run again. It also has to run before the manager's close, since OnClose clears it.
    if (std::function<void()> action = std::exchange(_closeAction, nullptr)) action();
    if (WindowManager* manager = Manager<WindowManager>::Instance()) manager->Close(this, true, true);
}

void WindowRateUs::OnClose() {
    // A close that does not go through Close leaves without the action.
    _closeAction = nullptr;
    WindowBase::OnClose();
}

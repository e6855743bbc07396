/*
 * Steps through the introduction and then asks for the calendar. Everything drawn follows from
 * _page: showing the window sets it to 0, the next button raises it, and Next redraws the dots,
 * buttons, picture and text from it. Finishing notes the introduction in the profile before the
 * calendar is requested.
 */
#include "game/meta/newyear/WindowNewYearEventPreview.h"

#include "game/core/windows/WindowManager.h"
#include "game/meta/newyear/NewYearWindowLook.h"
#include "game/meta/newyear/WindowNewYearEvent.h"
#include "game/profile/Player.h"
#include "game/profile/ProfilerController.h"
#include "game/ui/windows/LocalizedText.h"

void WindowNewYearEventPreview::OnCreated() {
    WindowBase::OnCreated();
    if (engine::Transform* root = _root.Get()) _originalSize = root->LocalScale();
}

void WindowNewYearEventPreview::OnShow(const WindowShowSettings& settings) {
    WindowBase::OnShow(settings);
    PlayNewYearPopIn(_popIn, _root.Get(), _originalSize);
    SetNewYearTitle(_titleNY.Get(), TitleKey, _newYearColors);
    _page = 0;
    Next();
}

void WindowNewYearEventPreview::Next() {
    // The dots decide how many pages there are: with four, last is 3, so pages 0 to 2 offer the
    // next button and page 3 the finish button. With no dots last is -1, and the finish button is
    // offered at once.
    const int last = static_cast<int>(_dots.size()) - 1;
    if (engine::GameObject* finish = _buttonFinish.Get()) finish->SetActive(_page >= last);
    if (engine::GameObject* next = _buttonNext.Get()) next->SetActive(_page < last);
    for (size_t i = 0; i < _dots.size(); ++i)
        if (engine::CanvasGroup* dot = _dots[i].Get()) dot->SetAlpha(static_cast<int>(i) == _page ? 1.0f : 0.5f);
    const size_t page = static_cast<size_t>(_page);
    // Pictures and texts are bounds-checked separately; where one list is shorter than the dots,
    // the previous picture or text stays in place.
    if (engine::Image* picture = _picture.Get(); picture && page < _pictures.size())
        picture->SetSprite(_pictures[page]);
    if (page < _text.size()) SetLocalizedText(_title.Get(), _text[page]);
}

void WindowNewYearEventPreview::OnClickNext() {
    ++_page;
    Next();
}

void WindowNewYearEventPreview::OnClickFinish() {
    if (Core::Profile::Player* player = ProfilerController::Current()) player->NewYearEvent.FirstShowed();
    Close();
    Manager<WindowManager>::Instance()->TryShow<WindowNewYearEvent>();
}

std::string WindowNewYearEventPreview::AddColor(std::string_view text, const engine::Color& colour) {
    return AddNewYearColor(text, colour);
}

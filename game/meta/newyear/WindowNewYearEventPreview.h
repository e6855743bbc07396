/*
 * Declares a paged window whose dots, texts and pictures are parallel lists read at one page
 * index. The lists and scene references go through Fields, while the page, the saved size and the
 * running tween are left out of it and set as the window is created and shown.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Color.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/windows/WindowBase.h"

/// The pages that introduce the New Year event, one picture and text each; the last leads to
/// the calendar.
class WindowNewYearEventPreview : public WindowBase {
public:
    static constexpr const char* TitleKey = "window_newyeareventpreview_newyear";

    void OnCreated() override;
    void OnShow(const WindowShowSettings& settings) override;
    /// Shows the current page.
    void Next();
    // Advances without an upper check of its own, relying on Next to hide the button on the last
    // page.
    void OnClickNext();
    void OnClickFinish();
    static std::string AddColor(std::string_view text, const engine::Color& colour);
    int Page() const { return _page; }

    template <class V>
    void Fields(V& v) {
        v("_dots", _dots);
        v("_text", _text);
        v("_pictures", _pictures);
        v("_root", _root);
        v("_title", _title);
        v("_titleNY", _titleNY);
        v("_picture", _picture);
        v("_buttonFinish", _buttonFinish);
        v("_buttonNext", _buttonNext);
        v("_newYearColors", _newYearColors);
    }

private:
    // Its length sets the page count, so a new page needs a dot as well as a text and a picture.
    std::vector<engine::Ref<engine::CanvasGroup>> _dots;
    std::vector<std::string> _text;
    std::vector<std::string> _pictures;
    engine::Ref<engine::Transform> _root;
    // Receives the text of the current page; the coloured event title goes to _titleNY.
    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Text> _titleNY;
    engine::Ref<engine::Image> _picture;
    engine::Ref<engine::GameObject> _buttonFinish;
    engine::Ref<engine::GameObject> _buttonNext;
    std::vector<engine::Color> _newYearColors;
    // The scale at which the entrance ends; it stays at one if there is no root at creation.
    engine::Vector3 _originalSize = engine::Vector3::One();
    // Kept so that the next entrance can end this one first.
    engine::TweenHandle _popIn;
    // Counted from 0, and set back to 0 each time the window is shown.
    int _page = 0;
};

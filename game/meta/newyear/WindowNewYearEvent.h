#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Color.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Text.h"
#include "game/core/windows/WindowBase.h"
#include "game/meta/newyear/WindowNewYearEventItem.h"

/// The New Year calendar: five prizes, each won by the next New Year stage.
class WindowNewYearEvent : public WindowBase {
public:
    static constexpr const char* TitleKey = "window_newyearevent_newyear";
    static constexpr const char* EndInKey = "window_newyearevent_endin";

    void OnCreated() override;
    void OnShow(const WindowShowSettings& settings) override;
    /// Takes a ready prize; `action` runs once when the calendar's close button closes it.
    void Init(std::function<void()> action);
    void Refresh();
    void OnClickClose();
    static std::string AddColor(std::string_view text, const engine::Color& colour);

    template <class V>
    void Fields(V& v) {
        v("_root", _root);
        v("_title", _title);
        v("_titleNY", _titleNY);
        v("_items", _items);
        v("_newYearColors", _newYearColors);
    }

private:
    engine::Ref<engine::Transform> _root;
    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Text> _titleNY;
    std::vector<engine::Ref<WindowNewYearEventItem>> _items;
    std::vector<engine::Color> _newYearColors;
    engine::Vector3 _originalSize = engine::Vector3::One();
    engine::TweenHandle _popIn;
    std::function<void()> _close;
};

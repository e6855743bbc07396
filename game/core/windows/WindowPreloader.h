#pragma once

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/core/windows/WindowBase.h"

/// A "Loading..." window with an optional close button.
class WindowPreloader : public WindowBase {
public:
    /// The close button shows exactly when onClickClose is given; showHints is not read.
    void Initialize(bool showHints, std::function<void()> onClickClose);
    /// Title empty, close button hidden, stored action dropped.
    void Clear();
    void SetText(const std::string& txt);
    /// Runs the stored action, if any, then closes.
    void OnClickClose();
    void SetButtonState(bool p0);

    template <class V>
    void Fields(V& v) {
        v("_title", _title);
        v("_button", _button);
    }

private:
    engine::Ref<engine::Text> _title;
    engine::Ref<engine::GameObject> _button;
    std::function<void()> _onCloseClick;
};

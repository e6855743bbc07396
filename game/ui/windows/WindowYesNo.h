#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/core/windows/WindowBase.h"

/// A question with a yes and a no button. Each answer runs its action once and closes.
class WindowYesNo : public WindowBase {
public:
    void Initialize(std::string_view titleKey, std::string_view yesKey, std::string_view noKey,
                    std::function<void()> clickYes, std::function<void()> clickNo);
    /// The buttons read the texts of "yes" and "no".
    void Initialize(std::string_view titleKey, std::function<void()> clickYes, std::function<void()> clickNo);

    void ClickYes();
    void ClickNo();
    /// Forgets both actions, so that a later close runs neither.
    void OnClose() override;

    template <class V>
    void Fields(V& v) {
        v("_title", _title);
        v("_yes", _yes);
        v("_no", _no);
    }

private:
    void Answer(std::function<void()>& action);

    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Text> _yes;
    engine::Ref<engine::Text> _no;
    std::function<void()> _clickYes;
    std::function<void()> _clickNo;
};

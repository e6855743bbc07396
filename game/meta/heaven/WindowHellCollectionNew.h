#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/meta/heaven/CollectionCards.h"

namespace Core::Profile {
class Butterfly;
}

/// Shown once in the heaven scene, for the player's first funny butterfly.
class WindowHellCollectionNew : public CollectionCardWindow {
public:
    static constexpr const char* _lateInvokeMethod = "LateInvoke";

    /// Remembers in the preferences that it was shown; none closes it.
    void Init(const std::shared_ptr<Core::Profile::Butterfly>& butterfly);
    void OnClickOk();
    void LateInvoke() { Close(); }
    bool IsBusy() const { return _busy; }

    template <class V>
    void Fields(V& v) {
        CollectionCardWindow::Fields(v);
        v("_buttonTitle", _buttonTitle);
    }

private:
    engine::Ref<engine::Text> _buttonTitle;
    bool _busy = false;
};

#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "game/meta/heaven/CollectionCards.h"

namespace Core::Profile {
class Butterfly;
}

/// Presents the butterflies not seen yet, one at a time, as the heaven scene opens.
class WindowHeavenCollectionNew : public CollectionCardWindow {
public:
    static constexpr const char* _lateInvokeMethod = "LateInvoke";

    /// An empty list closes the window.
    void Init(std::vector<std::shared_ptr<Core::Profile::Butterfly>> list);
    void OnClickNext();
    void OnClickSkip();
    void LateInvoke();
    bool IsBusy() const { return _busy; }
    const std::shared_ptr<Core::Profile::Butterfly>& Current() const { return _current; }

private:
    /// None once skipped.
    std::optional<std::vector<std::shared_ptr<Core::Profile::Butterfly>>> _collection;
    std::shared_ptr<Core::Profile::Butterfly> _current;
    bool _busy = false;
};

#pragma once

#include <functional>
#include <utility>

#include "game/core/windows/WindowBase.h"

/// The five-star rating dialog. Leaving it through its close runs the action it was given.
class WindowRateUs : public WindowBase {
public:
    void Initialize(std::function<void()> action) { _closeAction = std::move(action); }

    /// Runs the close action once, then closes for good.
    void Close() override;
    void OnClose() override;

private:
    std::function<void()> _closeAction;
};

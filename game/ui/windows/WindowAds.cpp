/*
 * Closes the window on a timer that each show restarts and closing cancels, so an old timer can't
 * cut a later show short.
 */
#include "game/ui/windows/WindowAds.h"

namespace {
constexpr std::string_view CloseCall = "Close";
}

void WindowAds::Close() { WindowBase::Close(); }

void WindowAds::OnShow(const WindowShowSettings& settings) {
    CancelInvoke(CloseCall);
    Invoke(CloseCall, ShowSeconds, [this] { Close(); });
    WindowBase::OnShow(settings);
}

void WindowAds::OnClose() {
    CancelInvoke(CloseCall);
    WindowBase::OnClose();
}

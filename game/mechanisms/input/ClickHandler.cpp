/*
 * Runs the press callbacks at once and schedules the follow-up under a name, which lets the toggle
 * cancel a pending one before scheduling the next.
 */
#include "game/mechanisms/input/ClickHandler.h"

void ClickHandler::HandleClick() {
    Action.Invoke();
    Invoke("AfterActionInvoke", AfterDelay, [this] { AfterActionInvoke(); });
}

void ClickHandlerTrueFall::TryDownClick() {
    CancelInvoke("AfterActionInvoke");
    const bool wasOn = IsOn;
    // Flipped before the lists run, so a callback reading IsOn sees the new state.
    IsOn = !IsOn;
    if (wasOn) ActionOf.Invoke();
    else ActionOn.Invoke();
    Invoke("AfterActionInvoke", AfterDelay, [this] { AfterActionInvoke(); });
}

void ClickHandlerTrueFall::AfterActionInvoke() {
    if (IsOn) AfterActionOn.Invoke();
    else AfterActionOf.Invoke();
}

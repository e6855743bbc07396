#pragma once

#include "engine/core/Ref.h"
#include "game/mechanisms/Executor.h"

/// Fires the sender of the state a control ended up in, when it has one.
inline void FireSender(bool isOn, const engine::Ref<Executor>& on, const engine::Ref<Executor>& off) {
    if (Executor* sender = (isOn ? on : off).Get()) sender->Execute();
}

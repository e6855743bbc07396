/*
 * Counts every reachability state except NotReachable as connected.
 */
#include "game/core/IGameRoot.h"

#include "engine/platform/DeviceFacts.h"

bool IGameRoot::IsConnected() {
    return engine::DeviceFacts::Reachability() != engine::NetworkReachability::NotReachable;
}

#pragma once

#include <csignal>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/platform/AtomicFile.h"

namespace engine {

/// Runs `write` in a forked child that the atomic writer kills (SIGKILL, as a user or the
/// system would) once it has done `step`. True when the child died that way; the files are
/// left as the kill left them.
inline bool KilledMidWrite(AtomicWriteStep step, const std::function<void()>& write) {
    static AtomicWriteStep killAt;
    killAt = step;
    const pid_t child = ::fork();
    if (child < 0) return false;
    if (child == 0) {
        ProbeAtomicWrites([](AtomicWriteStep done) {
            if (done == killAt) ::raise(SIGKILL);
        });
        write();
        ::_exit(0);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child) return false;
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

/// The id of a process that has ended: a child that exited at once.
inline pid_t EndedProcess() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    if (child > 0) ::waitpid(child, nullptr, 0);
    return child;
}

}  // namespace engine

#include "engine/platform/ThreadPriority.h"

#if defined(__linux__)
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace engine {

void LowerCurrentThreadPriority() {
#if defined(__linux__)
    // Linux keeps a nice value per thread: 19 is the lowest priority.
    (void)::setpriority(PRIO_PROCESS, static_cast<id_t>(::syscall(SYS_gettid)), 19);
#endif
}

}  // namespace engine

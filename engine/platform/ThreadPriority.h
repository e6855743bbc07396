#pragma once

namespace engine {

/// Makes the calling thread the last to get the processor (background saves); a platform
/// without per-thread priorities leaves it as it is.
void LowerCurrentThreadPriority();

}  // namespace engine

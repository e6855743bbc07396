#include "engine/ui/RawImage.h"

namespace engine {}  // namespace engine

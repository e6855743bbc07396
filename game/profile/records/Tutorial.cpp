/*
 * Wraps the tutorial's own list of completed steps as the record's list.
 */
#include "game/profile/records/Tutorial.h"

#include "game/profile/Tutorial.h"

namespace Dto::Profile {

Tutorial Tutorial::Convert(const Core::Profile::Tutorial& tutorial) { return {tutorial.Completed()}; }

}  // namespace Dto::Profile

#pragma once

namespace engine {

/// Registers the frame systems with their phases (RegisterFrameSystems) and every engine
/// component type by name, with its fields and operations, and gives the lower layers the
/// hooks they reach higher ones by. The app and the test main call it
/// before the first world; calling it again changes nothing.
void RegisterEngineTypes();

}  // namespace engine

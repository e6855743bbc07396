#pragma once

/// Registers every game component type by name, with its fields and operations, and wires the
/// base's slots (Provided<I>) to the higher floors that implement them. The app and the test
/// main call it after RegisterEngineTypes; calling it again changes nothing.
void RegisterGameTypes();

#pragma once

/// Registers the profile, its controllers and the static data provider: called once, in the subsystem order, by
/// RegisterGameTypes().
void RegisterProfileTypes();

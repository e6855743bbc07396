#pragma once

/// Registers the base's managers and components: called once, in the subsystem order, by RegisterGameTypes().
void RegisterCoreTypes();

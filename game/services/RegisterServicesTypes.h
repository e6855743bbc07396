#pragma once

/// Registers the outside services and their adapters: called once, in the subsystem order, by RegisterGameTypes().
void RegisterServicesTypes();

#pragma once

/// Registers windows, widgets and the tutorial: called once, in the subsystem order, by RegisterGameTypes().
void RegisterUiTypes();

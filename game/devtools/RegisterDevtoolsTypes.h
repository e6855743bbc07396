#pragma once

/// Registers the developer tools: called once, in the subsystem order, by RegisterGameTypes().
void RegisterDevtoolsTypes();

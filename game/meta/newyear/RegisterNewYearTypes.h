#pragma once

/// The New Year event's hooks, home button and windows.
void RegisterNewYearTypes();

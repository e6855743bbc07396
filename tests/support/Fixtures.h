#pragma once

#include <filesystem>

// The checked-in fixtures folder; defined in one file so the path stays off every test's command line.
std::filesystem::path FixturesDir();

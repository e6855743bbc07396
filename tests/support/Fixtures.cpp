/*
 * Wraps a path fixed at compile time by the PELGRIN_TEST_FIXTURES macro.
 */
#include "tests/support/Fixtures.h"

std::filesystem::path FixturesDir() { return std::filesystem::path(PELGRIN_TEST_FIXTURES); }

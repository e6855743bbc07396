#include <gtest/gtest.h>

#include "engine/app/RegisterEngineTypes.h"
#include "game/app/RegisterGameTypes.h"

// The types register before any test runs, as in the app.
int main(int argc, char** argv) {
    engine::RegisterEngineTypes();
    RegisterGameTypes();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

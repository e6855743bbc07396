#include <gtest/gtest.h>

#include "engine/app/FrameSystems.h"

int main(int argc, char** argv) {
    engine::RegisterFrameSystems();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

#pragma once

#include <string>

#include <gtest/gtest.h>

namespace engine {

/// Names each case of a parameterised suite after its `Name` field, so a test keeps its name when the table
/// changes and ctest lists words, not bytes.
struct CaseName {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& tested) const {
        return std::string(tested.param.Name);
    }
};

}  // namespace engine

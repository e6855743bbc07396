#pragma once

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <type_traits>

namespace engine {

/// Names each case of a parameterised suite after its `Name` field, so a test keeps its name when the table
/// changes and ctest lists words, not bytes.
struct CaseName {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& tested) const {
        return std::string(tested.param.Name);
    }
};

/// A base for a row of a parameter table: its name names the test case and is what the row prints as.
struct NamedCase {
    const char* Name = "";
};

template <class Row>
requires std::is_base_of_v<NamedCase, Row>
void PrintTo(const Row& row, std::ostream* os) { *os << row.Name; }

}  // namespace engine

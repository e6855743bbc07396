/*
 * Checks that new GUIDs have the version 4 layout, do not repeat over 200 draws and are
 * independent of the seeded generator.
 */
#include "engine/core/Guid.h"

#include <gtest/gtest.h>
#include <regex>
#include <set>

#include "engine/core/Random.h"

namespace engine {
namespace {

TEST(Guid, IsARandomVersionFourGuidInLowerCaseHex) {
    const std::regex form("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        const std::string guid = Guid::NewGuid();
        EXPECT_TRUE(std::regex_match(guid, form)) << guid;
        seen.insert(guid);
    }
    EXPECT_EQ(seen.size(), 200u);
}

TEST(Guid, DoesNotFollowTheSeededGameGenerator) {
    Random::Seed(11);
    const std::string first = Guid::NewGuid();
    // The same seed again would bring back the same GUID if it were drawn from Random.
    Random::Seed(11);
    EXPECT_NE(Guid::NewGuid(), first);
}

}  // namespace
}  // namespace engine

#include "engine/services/ServicesJournal.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/FileRotation.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/DataFolder.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

TEST(ServicesJournalTest, TheFileIsRotatedAtItsLimitKeepingOnePreviousFile) {
    TempFolder folder;
    DataFolder::Set(folder.Path());
    ServicesJournal::UseMemory(false);
    const std::filesystem::path file = folder / std::string(ServicesJournal::FileName);
    std::ofstream(file) << std::string(RotationLimit - 1, 'o') << '\n';

    ServicesJournal::Record("Store", "Purchase");
    EXPECT_EQ(ReadFile(file), "{\"time\":0.0,\"service\":\"Store\",\"event\":\"Purchase\"}\n");
    EXPECT_EQ(std::filesystem::file_size(PreviousFileOf(file)), RotationLimit);
    ServicesJournal::Record("Store", "Restore");
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"services-journal.jsonl", "services-journal.jsonl.1"}));
    EXPECT_NE(ReadFile(file)->find("Restore"), std::string::npos);
    DataFolder::Set({});
}

}  // namespace
}  // namespace engine

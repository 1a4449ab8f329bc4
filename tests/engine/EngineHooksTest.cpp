#include "core/EngineHooks.h"

#include "TestFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace {

TEST(EngineHooks, FolderReaderReadsPlainNamesOnly) {
    const TestFolder folder("hooks_reader");
    const std::filesystem::path& dir = folder.path();
    std::filesystem::create_directories(dir / "inner");
    std::ofstream(dir / "table") << "a\tb\r\n";
    std::ofstream(dir / "inner" / "secret") << "x";

    const auto read = almanac::EngineHooks::folderReader(dir);
    EXPECT_EQ(read("table"), "a\tb\r\n");
    EXPECT_EQ(read("missing"), std::nullopt);
    const std::string backIn = "../" + dir.filename().string() + "/table";
    for (const std::string& name :
         {std::string(), std::string("."), std::string(".."), std::string("inner/secret"), backIn,
          std::string("/etc/passwd")})
        EXPECT_EQ(read(name), std::nullopt) << name;
}

TEST(EngineHooks, LogLinesReachTheInstalledSink) {
    std::vector<std::pair<almanac::LogLevel, std::string>> lines;
    almanac::EngineHooks::setLogSink(
        [&](almanac::LogLevel l, const std::string& s) { lines.emplace_back(l, s); });
    almanac::EngineHooks::logInfo("No Data, skipping");
    almanac::EngineHooks::logError("bad line");
    almanac::EngineHooks::setLogSink(nullptr);
    almanac::EngineHooks::logInfo("dropped");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], std::make_pair(almanac::LogLevel::Info, std::string("No Data, skipping")));
    EXPECT_EQ(lines[1].first, almanac::LogLevel::Error);
}

// The sink a host has not replaced, in a process of its own (the other
// tests install theirs).
TEST(EngineHooks, TheDefaultSinkWritesLevelledLinesToStderr) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            almanac::EngineHooks::logInfo("No Data, skipping");
            almanac::EngineHooks::logError("bad line");
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "info: No Data, skipping\nerror: bad line\n");
}

TEST(EngineHooks, SetLogSinkHandsBackTheSinkItReplaces) {
    int first = 0;
    const auto previous =
        almanac::EngineHooks::setLogSink([&](almanac::LogLevel, const std::string&) { ++first; });
    const auto mine = almanac::EngineHooks::setLogSink(previous);
    mine(almanac::LogLevel::Info, "x");
    EXPECT_EQ(first, 1);
}

} // namespace

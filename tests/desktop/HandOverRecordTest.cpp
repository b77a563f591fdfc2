// The record of a copy's owed progress: what a copy writes is what the writer takes over, and a
// record that is not one is refused whole, before anything of it reaches the file.
#include "engine/host/HandOverRecord.h"
#include "engine/SettingsStore.h"

#include "Process.h"

#include <gtest/gtest.h>

#include <string>

using desktop_test::TempDir;

TEST(HandOverRecord, WhatACopyOwesIsWhatTheWriterTakesOver) {
    TempDir folder;
    {
        engine::SettingsStore seed(folder.file("settings.db"));
        seed.addInt("isTotalHoneyBees", 10);
        seed.raiseInt("isLevelBestScore6", 4);
    }
    std::string record;
    {
        engine::SettingsStore tab(folder.file("settings.db"), engine::SettingsStore::Lock::HeldElsewhere);
        EXPECT_EQ(engine::owedRecord(tab), "");
        tab.addInt("isTotalHoneyBees", 5);
        tab.raiseInt("isLevelBestScore6", 3);  // lower than the saved best: it stays
        tab.setBool("isLevelFirstTime6", true);
        record = engine::owedRecord(tab);
    }
    engine::SettingsStore writer(folder.file("settings.db"));
    EXPECT_EQ(engine::owedRecord(writer), "");
    EXPECT_EQ(engine::takeHandOverRecord(writer, "tab-a", record), engine::HandOverResult::Landed);
    EXPECT_EQ(engine::takeHandOverRecord(writer, "tab-a", record), engine::HandOverResult::Landed);
    EXPECT_EQ(writer.getInt("isTotalHoneyBees"), 15);
    EXPECT_EQ(writer.getInt("isLevelBestScore6"), 4);
    EXPECT_TRUE(writer.getBool("isLevelFirstTime6"));
}

TEST(HandOverRecord, ARecordThatIsNotOneIsRefusedWhole) {
    const char* const kRecords[] = {
        "",
        "not json",
        "[]",
        R"({"additions": {}})",
        R"({"additions": [], "floors": {}})",
        R"({"additions": {"isTotalHoneyBees": 1.5}, "floors": {}})",
        R"({"additions": {"isTotalHoneyBees": "5"}, "floors": {}})",
        R"({"additions": {"isTotalHoneyBees": 4294967296}, "floors": {}})",
        R"({"additions": {"": 1}, "floors": {}})",
        R"({"additions": {}, "floors": {"isLevelBestScore6": 9}})",
        R"({"additions": {}, "floors": {"isLevelBestScore6": {"value": 9}}})",
        R"({"additions": {}, "floors": {"isLevelBestScore6": {"bool": 0, "value": 9}}})",
        R"({"additions": {}, "floors": {"isLevelFirstTime6": {"bool": true, "value": 2}}})",
        // One good entry beside a bad one: nothing of it lands.
        R"({"additions": {"isTotalHoneyBees": 5}, "floors": {"isLevelBestScore6": {"bool": false}}})",
    };
    TempDir folder;
    engine::SettingsStore writer(folder.file("settings.db"));
    writer.addInt("isTotalHoneyBees", 10);
    for (const char* record : kRecords) {
        EXPECT_EQ(engine::takeHandOverRecord(writer, "tab-b", record), engine::HandOverResult::Unreadable) << record;
    }
    EXPECT_EQ(writer.getInt("isTotalHoneyBees"), 10);
    EXPECT_EQ(writer.getInt("isLevelBestScore6"), 0);
    // The same id with a good record still lands: a refused record left no mark.
    EXPECT_EQ(engine::takeHandOverRecord(writer, "tab-b", R"({"additions": {"isTotalHoneyBees": 5}, "floors": {}})"),
              engine::HandOverResult::Landed);
    EXPECT_EQ(writer.getInt("isTotalHoneyBees"), 15);
}

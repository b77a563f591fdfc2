// Every game's instruction paragraph has its spoken line, word for word: the voice table is made
// by the asset tools from their own copy of the texts, and a text changed on one side only would
// leave a board silent.
#include "common/GameCatalog.h"
#include "common/Speech.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <string>

TEST(SpokenTexts, EveryInstructionParagraphHasItsGamesLine) {
    Harness h;
    ASSERT_EQ(gameCatalog().size(), 7u);
    for (const GameEntry& game : gameCatalog()) {
        SCOPED_TRACE(game.name);
        const auto line = spokenLineFor(game.instructions);
        ASSERT_TRUE(line.has_value());
        EXPECT_EQ(line->file, "voice_instructions_" + std::to_string(game.number) + ".mp3");
        EXPECT_GT(line->seconds, 3.0f);
    }
}

TEST(SpokenTexts, ATextWithoutALineIsSilentAndSaysSoOnce) {
    Harness h;
    EXPECT_FALSE(spokenLineFor("Nobody says this.").has_value());
    EXPECT_FALSE(spokenLineFor("Nobody says this.").has_value());
    int lines = 0;
    for (const std::string& line : h.logLines()) lines += line.find("Nobody says this.") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

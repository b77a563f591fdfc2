// The instruction boards read aloud, as the scripted mode shows them: while a board is open its
// game's line is the speech of `state` and the music is lowered under it; closing the board ends
// the line; the hint says it again; with the sound switch off nothing is said.
#include "Process.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using desktop_test::runProgram;
using desktop_test::RunResult;
using desktop_test::TempDir;
using Json = nlohmann::json;

namespace {

std::string topLayer(const Json& state) {
    const Json& top = state["scenes"].back()["layer"];
    return top.is_string() ? top.get<std::string>() : "";
}

}  // namespace

TEST(SpokenLines, EveryInstructionBoardSpeaksItsGamesLineUntilClosedAndNothingWithTheSoundOff) {
    TempDir data;
    const RunResult r = runProgram({QUORRIN_EXE, "--headless", "--seed", "1", "--data-dir", data.path(), "--assets",
                                    QUORRIN_ASSET_DIR, "--script",
                                    std::string(QUORRIN_DESKTOP_TEST_DIR) + "/scripts/spoken_instructions.txt"});
    ASSERT_EQ(r.status, 0) << r.err;
    std::vector<Json> s;
    for (const std::string& line : r.outLines()) s.push_back(Json::parse(line));
    ASSERT_EQ(s.size(), 16u) << r.out;

    const int rowOrder[] = {3, 4, 7, 6, 5, 2, 1};
    for (size_t k = 0; k < 7; ++k) {
        const int game = rowOrder[k];
        SCOPED_TRACE(game);
        const Json& open = s[2 * k];
        const Json& closed = s[2 * k + 1];
        EXPECT_EQ(open["session"]["currentGame"], game);
        EXPECT_EQ(topLayer(open), "InstructionPopup");
        EXPECT_EQ(open["audio"]["speech"], "voice_instructions_" + std::to_string(game) + ".mp3");
        EXPECT_EQ(open["audio"]["musicVolume"], 0.2);  // the setting stays; only what is heard is lowered
        EXPECT_EQ(open["audio"]["musicHeard"], 0.06);
        EXPECT_NE(topLayer(closed), "InstructionPopup");
        EXPECT_TRUE(closed["audio"]["speech"].is_null());
        EXPECT_EQ(closed["audio"]["musicHeard"], 0.2);
        // The gesture hand that some games show by now is no popup (bee farming's older hand layer is listed).
        if (game != 1) {
            EXPECT_EQ(closed["scenes"].back()["popups"], Json::array());
        }
    }

    const Json& hint = s[14];
    EXPECT_EQ(topLayer(hint), "InstructionPopup");
    EXPECT_EQ(hint["audio"]["speech"], "voice_instructions_1.mp3");

    const Json& soundOff = s[15];
    EXPECT_EQ(topLayer(soundOff), "InstructionPopup");
    EXPECT_EQ(soundOff["session"]["effectsOn"], 0);
    EXPECT_TRUE(soundOff["audio"]["speech"].is_null());
    EXPECT_EQ(soundOff["audio"]["musicHeard"], 0.2);
}

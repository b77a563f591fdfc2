// Assets: names stay inside the folder, picture sizes come from the PNG header, missing or
// broken pictures become one placeholder and one log line per name, aliases redirect names; a
// group of files that arrives later is in only when the backend says so.
#include "engine/Assets.h"

#include "ServiceFixture.h"

#include <algorithm>
#include <string>
#include <vector>

using engine::Assets;
using servicetest::LogCapture;
using servicetest::TempDir;
using servicetest::writeFile;

using servicetest::png;

// The table checks the name rule by itself; the folder below then checks that resolve and picture
// both keep to it. Two dots are refused only as a whole path part: "..a.png" and "a..b.png" pass,
// "images/.." does not. A backslash is refused anywhere in the name.
TEST(Assets, NamesThatLeaveTheFolderAreRefused) {
    const struct {
        // A std::string rather than a char pointer, because the last name holds a zero byte: its 6
        // bytes would otherwise end after "a".
        std::string name;
        bool safe;
    } cases[] = {
        {"ZQ_MS_play.png", true},     {"images/ZQ_MS_play.png", true}, {"tap button.mp3", true},
        {"..a.png", true},            {"a..b.png", true},              {"./a.png", true},
        {"", false},                  {"/etc/passwd", false},          {"..", false},
        {"../secret.png", false},     {"images/../../x.png", false},   {"images/..", false},
        {"a\\b.png", false},          {"..\\x.png", false},            {std::string("a\0.png", 6), false},
    };
    for (const auto& c : cases) EXPECT_EQ(Assets::isSafeName(c.name), c.safe) << c.name;

    TempDir dir;
    // This file really exists next to the root, so the refusals below come from the name and not
    // from a missing file.
    writeFile(dir.path() / "outside.png", png(4, 4));
    writeFile(dir.path() / "root" / "images" / "inside.png", png(4, 4));
    Assets assets(dir.file("root"));
    // Found by its bare name, although it lies in the images subfolder.
    EXPECT_TRUE(assets.resolve("inside.png").has_value());
    EXPECT_FALSE(assets.resolve("../outside.png").has_value());
    EXPECT_FALSE(assets.resolve(dir.file("outside.png")).has_value());
    // Capturing starts only here, so the single line counted belongs to the picture call.
    LogCapture log;
    EXPECT_TRUE(assets.picture("../outside.png").placeholder);
    EXPECT_EQ(log.lines().size(), 1U);
}

TEST(Assets, PictureSizesComeFromThePngHeader) {
    TempDir dir;
    // One picture each in images, particles and the root itself, all asked for by bare name.
    writeFile(dir.path() / "images" / "wide.png", png(300, 200));
    writeFile(dir.path() / "particles" / "dot.png", png(1, 1));
    writeFile(dir.path() / "root.png", png(1024, 768));
    Assets assets(dir.path().string());
    const struct {
        const char* name;
        engine::Size size;
    } cases[] = {{"wide.png", {300, 200}}, {"dot.png", {1, 1}}, {"root.png", {1024, 768}}};
    LogCapture log;
    for (const auto& c : cases) {
        const engine::PictureInfo& info = assets.picture(c.name);
        EXPECT_EQ(info.size, c.size) << c.name;
        EXPECT_FALSE(info.placeholder) << c.name;
        EXPECT_EQ(info.name, c.name);
        EXPECT_FALSE(info.path.empty());
        EXPECT_EQ(&assets.pictureById(info.id), &info);  // the backend finds it again by id
    }
    // Must come before the loop below, whose missing names write log lines of their own.
    EXPECT_TRUE(log.lines().empty());
    // Cached by name: the same entry (and id) every time, and earlier references stay valid.
    const engine::PictureInfo& first = assets.picture("wide.png");
    // A hundred new entries make the cache grow. If it moved its entries while growing, `first`
    // would dangle and the address comparison below would fail.
    for (int i = 0; i < 100; ++i) assets.picture("missing" + std::to_string(i) + ".png");
    EXPECT_EQ(&assets.picture("wide.png"), &first);
    EXPECT_EQ(first.size, engine::Size(300, 200));
    // An unknown id, negative or far past the 103 names asked for so far, gives an entry whose own
    // id is -1.
    EXPECT_EQ(assets.pictureById(-1).id, -1);
    EXPECT_EQ(assets.pictureById(100000).id, -1);
}

TEST(Assets, MissingAndBrokenPicturesGiveOnePlaceholderAndOneLogLineEach) {
    TempDir dir;
    const std::string good = png(32, 16);
    const struct {
        const char* name;
        std::string bytes;  // empty name of a file that is not written = missing
        bool write;
    } cases[] = {
        {"missing.png", "", false},
        {"cut_in_header.png", good.substr(0, 20), true},
        {"cut_before_end.png", good.substr(0, good.size() - 6), true},
        {"no_end_chunk.png", good.substr(0, good.size() - 12), true},
        {"bad_signature.png", "GIF89a" + good.substr(6), true},
        {"bad_header_crc.png", good.substr(0, 29) + "\0\0\0\0" + good.substr(33), true},
        {"zero_width.png", png(0, 5), true},
        // A header that claims more than any texture holds is refused before a pixel is read.
        {"huge.png", png(30000, 30000), true},
        {"too_wide.png", png(4097, 2), true},
        {"far_too_large.png", png(8192, 8192), true},
        {"text.png", "not a picture", true},
        {"empty.png", "", true},
    };
    for (const auto& c : cases) {
        if (c.write) writeFile(dir.path() / "images" / c.name, c.bytes);
    }
    Assets assets(dir.path().string());
    for (const auto& c : cases) {
        // A fresh capture for each case, so the count below starts at zero for each name.
        LogCapture log;
        // The first request logs; the two repeats must give the same placeholder silently.
        for (int i = 0; i < 3; ++i) {
            const engine::PictureInfo& info = assets.picture(c.name);
            EXPECT_TRUE(info.placeholder) << c.name;
            // The size is the placeholder's own, never the one the broken header claims, such as
            // 30000 x 30000.
            EXPECT_EQ(info.size, engine::Size(Assets::kPlaceholderSize, Assets::kPlaceholderSize)) << c.name;
            EXPECT_TRUE(info.path.empty()) << c.name;
        }
        // ASSERT, because the next line reads the first log line and there must be one.
        ASSERT_EQ(log.lines().size(), 1U) << c.name;
        EXPECT_NE(log.lines()[0].find(c.name), std::string::npos);
    }
}

TEST(Assets, AliasesRedirectNamesAndTextFilesAreRead) {
    TempDir dir;
    writeFile(dir.path() / "fonts" / "FreeSans.ttf", "font");
    writeFile(dir.path() / "particles" / "sunshine.plist", "<plist/>");
    // Written before Assets is built, since the constructor reads it. The comment line and the
    // blank line are passed over without a log line.
    writeFile(dir.path() / "aliases.tsv",
              "# requested<TAB>actual\r\nbahnschrift.ttf\tFreeSans.ttf\r\n\nevil.ttf\t../../etc/passwd\nno tab here\n");
    // Has to exist before Assets, or the lines logged during construction would be missed.
    LogCapture log;
    Assets assets(dir.path().string());
    EXPECT_EQ(log.lines().size(), 2U);  // the unsafe alias and the line without a tab
    // The alias line ends in CRLF; with the carriage return left on the target, no such font file
    // would be found.
    EXPECT_EQ(assets.resolve("bahnschrift.ttf"), (dir.path() / "fonts" / "FreeSans.ttf").string());
    // An alias target obeys the same name rule as a direct request.
    EXPECT_FALSE(assets.resolve("evil.ttf").has_value());
    EXPECT_EQ(assets.readText("sunshine.plist"), "<plist/>");

    // Drops the two alias lines so that the counts below cover only the failed reads.
    log.clear();
    EXPECT_FALSE(assets.readText("gone.plist").has_value());
    EXPECT_FALSE(assets.readText("gone.plist").has_value());
    // Two failed reads, one line: a missing text file is reported once per name, as pictures are.
    EXPECT_EQ(log.count("gone.plist"), 1);
    EXPECT_EQ(log.lines().size(), 1U);
}

TEST(Assets, EveryGroupHasArrivedUnlessTheBackendSaysOtherwise) {
    TempDir dir;
    Assets assets(dir.path().string());
    EXPECT_TRUE(assets.groupArrived("any"));  // the desktop: every file is there from the start
    std::vector<std::string> in = {"menu"};
    // The callback holds `in` by reference, so a later change to the list shows without setting it
    // again.
    assets.setGroupArrival([&](const std::string& g) { return std::find(in.begin(), in.end(), g) != in.end(); });
    EXPECT_TRUE(assets.groupArrived("menu"));
    EXPECT_FALSE(assets.groupArrived("buzzy_bee"));
    // The same group was refused a moment ago; the answer must be asked for anew each time, not
    // remembered.
    in.push_back("buzzy_bee");
    EXPECT_TRUE(assets.groupArrived("buzzy_bee"));
}

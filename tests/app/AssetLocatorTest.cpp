// Where the desktop program looks for its assets: beside its executable, installed layout first,
// then the build tree's link; a folder without pictures is no asset folder.
#include "app/AssetLocator.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

namespace fs = std::filesystem;

TEST(AssetLocator, TheInstalledLayoutComesBeforeTheBuildTree) {
    const auto c = assetCandidates("/opt/q/bin");
    ASSERT_EQ(c.size(), 2u);
    EXPECT_EQ(c[0], fs::path("/opt/q/share/quorrin/assets"));
    EXPECT_EQ(c[1], fs::path("/opt/q/bin/assets"));
    EXPECT_EQ(assetCandidates("/usr/games/")[0], fs::path("/usr/share/quorrin/assets"));
    EXPECT_TRUE(assetCandidates("").empty());
}

TEST(AssetLocator, TheFirstFolderWithPicturesIsTaken) {
    const fs::path root = fs::temp_directory_path() / ("quorrin-assets-" + std::to_string(std::random_device{}()));
    const fs::path installed = root / "share" / "quorrin" / "assets";
    const fs::path build = root / "bin" / "assets";
    fs::create_directories(installed);  // there, but empty: not an asset folder
    fs::create_directories(build / "images");
    const auto c = assetCandidates(root / "bin");
    EXPECT_EQ(findAssetFolder(c), build);
    fs::create_directories(installed / "images");
    EXPECT_EQ(findAssetFolder(c), installed);
    fs::remove_all(root);
    EXPECT_FALSE(findAssetFolder(c).has_value());
}

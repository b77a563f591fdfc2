// Where the desktop program finds its pictures, sounds and fonts: beside its own executable,
// never at a path fixed when it was built. Installed, the executable sits in <prefix>/bin and the
// assets in <prefix>/share/quorrin/assets; in the build tree the build puts an "assets" link
// next to the executable.
#pragma once

#include <filesystem>
#include <optional>
#include <vector>

/// The folders to look in, in order, for an executable in `programDir`.
std::vector<std::filesystem::path> assetCandidates(const std::filesystem::path& programDir);
/// True when `dir` holds the game's assets (a folder with an "images" folder in it).
bool isAssetFolder(const std::filesystem::path& dir);
/// The first candidate that is an asset folder, or nothing.
std::optional<std::filesystem::path> findAssetFolder(const std::vector<std::filesystem::path>& candidates);

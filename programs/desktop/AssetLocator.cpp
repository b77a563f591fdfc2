/*
 * Lists the installed asset folder ahead of the build tree's and picks the first that has an
 * images folder.
 */
#include "programs/desktop/AssetLocator.h"

namespace fs = std::filesystem;

std::vector<fs::path> assetCandidates(const fs::path& programDir) {
    if (programDir.empty()) return {};
    const fs::path dir = programDir.lexically_normal();
    // For /opt/q/bin this gives /opt/q/share/quorrin/assets, then /opt/q/bin/assets.
    return {(dir / ".." / "share" / "quorrin" / "assets").lexically_normal(), dir / "assets"};
}

bool isAssetFolder(const fs::path& dir) {
    std::error_code ec;
    // With ec, a failed lookup counts as false instead of throwing.
    return fs::is_directory(dir / "images", ec);
}

std::optional<fs::path> findAssetFolder(const std::vector<fs::path>& candidates) {
    for (const fs::path& c : candidates) {
        if (isAssetFolder(c)) return c;
    }
    return std::nullopt;
}

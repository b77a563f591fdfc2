// The picture loader's header checks: any bytes as a picture file. A picture is either refused
// (a placeholder of 64 x 64) or has a size from 1 to 4096 on each side; nothing is decoded.
#include "engine/Assets.h"
#include "engine/Log.h"
#include "FuzzSupport.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        engine::setLogSink([](std::string_view, std::string_view) {});
        return true;
    }();
    (void)quiet;
    const auto root = fuzz::workFolder() / "pictures";
    fuzz::writeInput(root / "images" / "input.png", data, size);
    const auto header = engine::readPngSize((root / "images" / "input.png").string());
    engine::Assets assets(root.string());
    const engine::PictureInfo& info = assets.picture("input.png");
    if (info.placeholder) {
        if (info.size.width != engine::Assets::kPlaceholderSize || info.size.height != engine::Assets::kPlaceholderSize) std::abort();
    } else {
        if (!header || info.size.width < 1 || info.size.height < 1) std::abort();
        if (info.size.width > engine::Assets::kMaxPictureSide || info.size.height > engine::Assets::kMaxPictureSide) std::abort();
    }
    return 0;
}

// What the fuzz targets share: a private temporary folder for the files they write, and a way to
// write one input there. Each target is a libFuzzer entry point; ReplayMain.cpp runs the same
// entry point over the committed corpus files without libFuzzer (a plain g++ build in make test).
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace fuzz {

/// A folder for this process, made on first use and never shared with another process.
inline const std::filesystem::path& workFolder() {
    static const std::filesystem::path folder = [] {
        const auto p = std::filesystem::temp_directory_path() / ("quorrin-fuzz-" + std::to_string(getpid()));
        std::filesystem::create_directories(p);
        return p;
    }();
    return folder;
}

/// Writes the input bytes to the file (creating its folder).
inline void writeInput(const std::filesystem::path& file, const uint8_t* data, size_t size) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace fuzz

// Finding asset files by bare name, the alias table, and picture sizes from PNG headers.
#include "engine/Assets.h"

#include "engine/Log.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

namespace {

// Where a bare name is looked for, in this order.
constexpr std::array<const char*, 5> kSubfolders = {"images", "sounds", "fonts", "particles", ""};

// The error_code overload makes a missing or unreadable path answer false instead of throwing.
bool isRegularFile(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

// PNG stores integers most significant byte first: 00 00 01 00 reads as 256. Each byte is widened
// to uint32_t before its shift, so a top byte of 0x80 or more never lands in the sign bit of an
// int.
uint32_t readBigEndian(const unsigned char* p) {
    return (uint32_t{p[0]} << 24U) | (uint32_t{p[1]} << 16U) | (uint32_t{p[2]} << 8U) | uint32_t{p[3]};
}

// Bitwise CRC-32 in its reflected form, the checksum PNG chunks carry. The mask 0U - (crc & 1U) is
// all ones when the low bit is set and zero otherwise, so the polynomial is applied without a
// branch.
uint32_t crc32(const unsigned char* data, size_t n) {
    uint32_t crc = 0xFFFFFFFFU;
    for (size_t i = 0; i < n; ++i) {
        crc ^= data[i];
        for (int k = 0; k < 8; ++k) crc = (crc >> 1U) ^ (0xEDB88320U & (0U - (crc & 1U)));
    }
    return ~crc;
}

const PictureInfo& noPicture() {
    static const PictureInfo none;
    return none;
}

}  // namespace

Assets::Assets(std::string root) : root_(std::move(root)) {
    const fs::path table = fs::path(root_) / "aliases.tsv";
    std::ifstream in(table);
    // The alias table is optional: without it aliases_ stays empty and names stand for themselves.
    if (!in) return;
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        // With CRLF line ends the '\r' would otherwise become part of the actual file name.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        const size_t tab = line.find('\t');
        // A line without a tab leaves both names empty, which isSafeName refuses, so it is logged
        // and skipped like an unsafe one. Only the first tab splits the line.
        const std::string requested = tab == std::string::npos ? std::string() : line.substr(0, tab);
        const std::string actual = tab == std::string::npos ? std::string() : line.substr(tab + 1);
        if (!isSafeName(requested) || !isSafeName(actual)) {
            log("aliases.tsv line %d ignored: expected \"requested<TAB>actual\" with safe names", lineNo);
            continue;
        }
        // A later line for the same requested name replaces the earlier one.
        aliases_[requested] = actual;
    }
}

// Works on whole path components: "a/../b" is refused, while "a..b" passes because no component
// equals "..".
bool Assets::isSafeName(const std::string& name) {
    if (name.empty() || name.front() == '/') return false;
    if (name.find('\\') != std::string::npos || name.find('\0') != std::string::npos) return false;
    size_t start = 0;
    // When no slash is left, end is clamped to the size, so the last component is checked too and
    // start then passes the size, ending the loop. For "ab", end is 2 and start becomes 3.
    while (start <= name.size()) {
        const size_t end = std::min(name.find('/', start), name.size());
        if (name.compare(start, end - start, "..") == 0) return false;
        start = end + 1;
    }
    return true;
}

std::optional<std::string> Assets::resolve(const std::string& name) const {
    if (!isSafeName(name)) return std::nullopt;
    const auto alias = aliases_.find(name);
    // Aliases are followed one step only: the actual name is not looked up in the table again.
    const std::string& actual = alias != aliases_.end() ? alias->second : name;
    for (const char* sub : kSubfolders) {
        const fs::path candidate = fs::path(root_) / sub / actual;
        if (isRegularFile(candidate)) return candidate.string();
    }
    return std::nullopt;
}

// Each name is registered on its first request, failures included. A bad name therefore gets a
// placeholder with a lasting id and is logged once; later calls answer from byName_ without
// touching the disk.
const PictureInfo& Assets::picture(const std::string& name) {
    if (const auto it = byName_.find(name); it != byName_.end()) return pictures_[static_cast<size_t>(it->second)];
    PictureInfo info;
    // The id is the index the entry gets from push_back below; pictureById relies on the two
    // staying equal.
    info.id = static_cast<int>(pictures_.size());
    info.name = name;
    info.size = {kPlaceholderSize, kPlaceholderSize};
    if (!isSafeName(name)) {
        log("picture \"%s\" refused: not a plain name inside the asset folder; showing a placeholder", name.c_str());
    } else if (const auto path = resolve(name); !path) {
        log("picture \"%s\" not found; showing a placeholder", name.c_str());
    } else if (const auto size = readPngSize(*path); !size) {
        log("picture \"%s\" is not a readable PNG; showing a placeholder", name.c_str());
    } else if (size->width > kMaxPictureSide || size->height > kMaxPictureSide) {
        // Refused on its header alone: decoding it would take gigabytes before any renderer could say no.
        log("picture \"%s\" is %d x %d, larger than %d on a side; showing a placeholder", name.c_str(),
            static_cast<int>(size->width), static_cast<int>(size->height), static_cast<int>(kMaxPictureSide));
    } else {
        info.path = *path;
        info.size = *size;
        info.placeholder = false;
    }
    byName_.emplace(name, info.id);
    pictures_.push_back(std::move(info));
    return pictures_.back();
}

// Registers matching files in name order, because directory iteration order is unspecified. An
// empty prefix matches nothing, and a missing folder gives an empty list.
std::vector<int> Assets::picturesStartingWith(const std::vector<std::string>& prefixes) {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(root_) / "images", error)) {
        const std::string name = entry.path().filename().string();
        // The length test comes first, since size() - 4 would wrap around for a shorter name.
        if (name.size() < 4 || name.compare(name.size() - 4, 4, ".png") != 0) continue;
        for (const std::string& p : prefixes) {
            if (!p.empty() && name.compare(0, p.size(), p) == 0) {
                names.push_back(name);
                // One match is enough; going on would list a file twice when two prefixes fit it.
                break;
            }
        }
    }
    std::sort(names.begin(), names.end());
    std::vector<int> ids;
    ids.reserve(names.size());
    for (const std::string& name : names) ids.push_back(picture(name).id);
    return ids;
}

const PictureInfo& Assets::pictureById(int id) const {
    if (id < 0 || static_cast<size_t>(id) >= pictures_.size()) return noPicture();
    return pictures_[static_cast<size_t>(id)];
}

std::optional<std::string> Assets::readText(const std::string& name) const {
    const auto path = resolve(name);
    std::ifstream in;
    // Binary mode keeps the bytes as they are in the file, line ends included.
    if (path) in.open(*path, std::ios::binary);
    if (!in.is_open()) {
        // insert reports whether the name is new, so repeated reads of a missing file log once. A
        // file that resolves but cannot be opened ends here as well.
        if (missingLogged_.insert(name).second) log("file \"%s\" not found in the asset folder", name.c_str());
        return std::nullopt;
    }
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Reads only the two ends of the file: the first 33 bytes for the size and the last 12 for
// completeness. Pixel data is not checked.
std::optional<Size> readPngSize(const std::string& path) {
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    static constexpr unsigned char kIend[12] = {0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82};
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    // Signature, then the IHDR chunk: length 13, type, width, height, five bytes of format, CRC.
    unsigned char head[33];
    if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return std::nullopt;
    if (!std::equal(std::begin(kSignature), std::end(kSignature), head)) return std::nullopt;
    if (readBigEndian(head + 8) != 13 || std::string_view(reinterpret_cast<char*>(head + 12), 4) != "IHDR") return std::nullopt;
    // The checksum covers the chunk type and its 13 data bytes, 17 in all from offset 12; the
    // stored value follows at offset 29.
    if (crc32(head + 12, 17) != readBigEndian(head + 29)) return std::nullopt;
    const uint32_t w = readBigEndian(head + 16);
    const uint32_t h = readBigEndian(head + 20);
    // PNG allows sides from 1 to 2^31 - 1.
    if (w == 0 || h == 0 || w > 0x7FFFFFFFU || h > 0x7FFFFFFFU) return std::nullopt;
    // A file cut short loses its closing IEND chunk: the renderer could not decode it either.
    unsigned char tail[12];
    // sizeof is unsigned, so it is cast to a signed offset before being negated. The closing chunk
    // has to be the very last bytes: data appended after it makes the file unreadable here.
    in.seekg(-static_cast<std::streamoff>(sizeof tail), std::ios::end);
    if (!in.read(reinterpret_cast<char*>(tail), sizeof tail)) return std::nullopt;
    if (!std::equal(std::begin(kIend), std::end(kIend), tail)) return std::nullopt;
    return Size(static_cast<float>(w), static_cast<float>(h));
}

}  // namespace engine

// The window state file: four "key=value" lines, written whole through a temporary file.
#include "engine/host/WindowState.h"

#include "engine/Log.h"

#include "engine/host/SafeFile.h"

#include <filesystem>
#include <unistd.h>
#include <map>
#include <sstream>

namespace fs = std::filesystem;

namespace engine {

namespace {

constexpr int kMinSide = 64;
constexpr int kMaxSide = 16384;

// Leaves out untouched unless the whole value is one int. The second extraction must fail: "800x"
// is refused because x is left over, while trailing blanks or a carriage return are skipped. A
// number too large for int fails the first extraction.
bool readInt(const std::map<std::string, std::string>& values, const char* key, int& out) {
    const auto it = values.find(key);
    if (it == values.end()) return false;
    std::istringstream in(it->second);
    int v = 0;
    char extra = 0;
    if (!(in >> v) || (in >> extra)) return false;
    out = v;
    return true;
}

}  // namespace

std::optional<WindowState> loadWindowState(const std::string& path) {
    if (path.empty()) return std::nullopt;
    // A few lines; a link or anything larger is not the file this program wrote.
    const std::optional<std::string> text = readFileNoFollow(path, 4096);
    if (!text) return std::nullopt;
    std::istringstream file(*text);
    std::map<std::string, std::string> values;
    std::string line;
    while (std::getline(file, line)) {
        const size_t eq = line.find('=');
        if (line.empty() || line[0] == '#' || eq == std::string::npos) continue;
        // Splits at the first '='; when a key appears twice, the later line wins.
        values[line.substr(0, eq)] = line.substr(eq + 1);
    }
    WindowState s;
    int full = 0;
    // These three keys are required, and one bad value drops the whole state. The reads come
    // before the range checks, so the sizes compared are those from the file, not the defaults.
    if (!readInt(values, "fullscreen", full) || (full != 0 && full != 1) || !readInt(values, "width", s.width) ||
        !readInt(values, "height", s.height) || s.width < kMinSide || s.height < kMinSide || s.width > kMaxSide ||
        s.height > kMaxSide) {
        engine::log("the window state in %s is not readable; starting with the default window", path.c_str());
        return std::nullopt;
    }
    s.fullscreen = full == 1;
    int maximized = 0;
    // Optional, unlike the keys above: a missing, malformed or other value than 1 means not
    // maximized and does not reject the file.
    s.maximized = readInt(values, "maximized", maximized) && maximized == 1;
    return s;
}

bool saveWindowState(const std::string& path, const WindowState& state) {
    if (path.empty()) return false;
    std::error_code ec;
    const fs::path target(path);
    // With ec a failure here does not throw; the result returned comes from replaceFile alone.
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    std::ostringstream out;
    // The loader skips this line for its '#'. The keys below must match the names it looks up.
    out << "# the game window as it was left; delete this file to start with the default window\n"
        << "fullscreen=" << (state.fullscreen ? 1 : 0) << "\n"
        << "width=" << state.width << "\n"
        << "height=" << state.height << "\n"
        << "maximized=" << (state.maximized ? 1 : 0) << "\n";
    const std::string text = out.str();
    // Only the full byte count is success, so a short write fails just as -1 does.
    return replaceFile(path, [&text](int fd) { return ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()); });
}

}  // namespace engine

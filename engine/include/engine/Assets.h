// Assets: finds files by bare name inside the asset folder (its images/, sounds/, fonts/ and
// particles/ subfolders, and through the alias table aliases.tsv), and knows every picture's
// size from its PNG header. A name that leaves the folder ("..", an absolute path) is refused.
// A missing or broken picture gives a 64 x 64 placeholder and one log line, never a crash.
#pragma once

#include "engine/Math.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace engine {

/// What the engine knows of one picture.
struct PictureInfo {
    int id = -1;               ///< texture id used in draw lists
    std::string name;          ///< the name the game asked for
    std::string path;          ///< resolved file path; empty for a placeholder
    Size size{64, 64};         ///< size in pixels (= design units at scale 1)
    bool placeholder = true;   ///< true when the file is missing or broken
};

class Assets {
public:
    /// Size of the placeholder shown for a missing picture.
    static constexpr float kPlaceholderSize = 64.0f;
    /// Longest side of a picture that is loaded; larger ones are refused from their header. The
    /// screen never needs more (the game's largest picture is 1700 wide), and one decoded picture
    /// stays within 64 MB: an 8192 x 8192 file of 260 KB would take 256 MB and seconds to decode.
    static constexpr float kMaxPictureSide = 4096.0f;

    /// Uses the folder as the asset root (reads its aliases.tsv when present).
    explicit Assets(std::string root);
    const std::string& root() const { return root_; }
    /// Full path of a named file, or nothing when the name is unsafe or no such file exists.
    std::optional<std::string> resolve(const std::string& name) const;
    /// The picture with this name (cached); a placeholder when missing or broken.
    const PictureInfo& picture(const std::string& name);
    /// The picture with this texture id (the backend draws by id).
    const PictureInfo& pictureById(int id) const;
    /// Whole contents of a named text file, or nothing (logs one line) when missing.
    std::optional<std::string> readText(const std::string& name) const;
    /// True when the name is a plain file name or relative path that stays inside the folder.
    static bool isSafeName(const std::string& name);
    /// Where some groups of files arrive after the start (the browser fetches them in packages):
    /// answers whether the named group is in yet, and asks for it ahead of the others when not.
    using GroupArrival = std::function<bool(const std::string& group)>;
    void setGroupArrival(GroupArrival arrival) { arrival_ = std::move(arrival); }
    /// True when the named group of files is in: always, where every file is there from the start.
    /// Asking about a group that has not arrived asks for it first.
    bool groupArrived(const std::string& group) const { return !arrival_ || arrival_(group); }
    /// The pictures in images/ whose file names start with one of the prefixes, in name order.
    std::vector<int> picturesStartingWith(const std::vector<std::string>& prefixes);
    /// The pictures the screens may show next: the backend decodes them ahead, away from the
    /// frames, and keeps them until the list changes. Replaces the list before.
    void setUpcoming(std::vector<int> ids) { upcoming_ = std::move(ids), ++upcomingVersion_; }
    const std::vector<int>& upcoming() const { return upcoming_; }
    /// Changes with every setUpcoming (the backend compares it with the one it has seen).
    uint64_t upcomingVersion() const { return upcomingVersion_; }
    /// True the first time it is asked about a subject: a file's problem is logged once per run.
    bool firstReport(const std::string& subject) const { return reported_.insert(subject).second; }

private:
    std::string root_;
    GroupArrival arrival_;
    std::unordered_map<std::string, std::string> aliases_;
    std::unordered_map<std::string, int> byName_;
    std::deque<PictureInfo> pictures_;  // a deque: references handed out stay valid as pictures are added
    mutable std::unordered_set<std::string> missingLogged_;  // text files already reported missing
    mutable std::unordered_set<std::string> reported_;       // subjects of firstReport()
    std::vector<int> upcoming_;
    uint64_t upcomingVersion_ = 0;
};

/// Reads width and height from a PNG file's header; nothing when the file is not a PNG.
std::optional<Size> readPngSize(const std::string& path);

}  // namespace engine

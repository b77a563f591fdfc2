// Files written into the data folder without following links planted there: a file is made whole
// under a temporary name created anew (O_EXCL, O_NOFOLLOW), then renamed over the target, which
// replaces a link with the file instead of writing where it points. Reads do not follow a link.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace engine {

/// Writes `path` through `<path>.new`: `write` gets the new file's descriptor and returns true
/// when everything was written. False (one log line) when any step fails; the target is then
/// left as it was.
bool replaceFile(const std::string& path, const std::function<bool(int fd)>& write);

/// The file's bytes, at most `limit`; nothing when it is missing, a link, or cannot be read.
std::optional<std::string> readFileNoFollow(const std::string& path, size_t limit);

}  // namespace engine

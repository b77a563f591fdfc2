/*
 * Finds the saved progress by file name and deletes it once no running game holds the store.
 * resetProgress() lists the files, probes the lock, asks unless told not to, then probes again and
 * lists afresh, so the deletion works from the folder as it stands after the answer.
 */
#include "programs/desktop/ProgressReset.h"

#include "engine/SettingsStore.h"

#include <algorithm>
#include <cctype>
#include <istream>
#include <ostream>
#include <string>

namespace fs = std::filesystem;

std::vector<fs::path> progressFiles(const fs::path& storePath) {
    std::vector<fs::path> files;
    std::error_code ec;
    // A bare file name has an empty parent path, which cannot be listed, so the working folder
    // stands in.
    const fs::path folder = storePath.has_parent_path() ? storePath.parent_path() : fs::path(".");
    const std::string name = storePath.filename().string();
    if (name.empty() || !fs::is_directory(folder, ec)) return files;
    for (const fs::directory_entry& e : fs::directory_iterator(folder, ec)) {
        const std::string other = e.path().filename().string();
        // For settings.db this takes settings.db-wal and settings.db.bak but not settings.db2: the
        // character after the name must be '-' or '.'.
        const bool sibling = other == name || (other.size() > name.size() && other.compare(0, name.size(), name) == 0 &&
                                                (other[name.size()] == '-' || other[name.size()] == '.'));
        if (sibling && !e.is_directory(ec)) files.push_back(e.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

namespace {

bool answeredYes(std::istream& in) {
    std::string line;
    // End of input counts as no, so a closed stdin deletes nothing.
    if (!std::getline(in, line)) return false;
    std::string word;
    for (char c : line) {
        // Blanks are dropped anywhere and case is ignored, so " Yes " passes. The unsigned char
        // casts keep negative char values out of isspace and tolower, where they are undefined.
        if (!std::isspace(static_cast<unsigned char>(c))) word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return word == "y" || word == "yes";
}

// True when a running copy of the game holds the data folder (its one-writer lock).
bool gameIsRunning(const fs::path& storePath) {
    // The probe is local, so it is destroyed on return, before any file is removed.
    const engine::SettingsStore probe(storePath.string(), engine::SettingsStore::Lock::Take);
    return probe.health() == engine::SettingsStore::Health::AnotherWriter;
}

int refuseWhileRunning(const fs::path& storePath, std::ostream& err) {
    err << "quorrin: the game is running on " << storePath.parent_path().string()
        << "; close it, then reset again. Nothing removed." << std::endl;
    return 1;
}

}  // namespace

int resetProgress(const fs::path& storePath, bool assumeYes, std::istream& in, std::ostream& out, std::ostream& err) {
    const std::vector<fs::path> files = progressFiles(storePath);
    if (files.empty()) {
        out << "No saved progress at " << storePath.string() << ": nothing to remove." << std::endl;
        return 0;
    }
    // Said before the question: a parent should not answer one that cannot be acted on.
    if (gameIsRunning(storePath)) return refuseWhileRunning(storePath, err);
    if (!assumeYes) {
        out << "This deletes the saved progress (best scores, honey, Bee Points, the second hive) in\n  "
            << storePath.parent_path().string() << "\nDelete it? [y/N] " << std::flush;
        if (!answeredYes(in)) {
            out << "Nothing removed." << std::endl;
            return 1;
        }
    }
    if (gameIsRunning(storePath)) return refuseWhileRunning(storePath, err);  // started while asking
    int status = 0;
    for (const fs::path& f : progressFiles(storePath)) {
        std::error_code ec;
        // A file already gone returns false with no error and is passed over silently. A real
        // failure sets status 1, and the loop still tries the remaining files.
        if (fs::remove(f, ec)) {
            out << "removed " << f.string() << std::endl;
        } else if (ec) {
            err << "quorrin: could not remove " << f.string() << ": " << ec.message() << std::endl;
            status = 1;
        }
    }
    return status;
}

// `quorrin --reset-progress`: deletes the saved progress (the settings store and the files SQLite
// and the store keep beside it) after a yes/no question, and says what it removed.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <vector>

/// The files that make up the saved progress in the store at `storePath`, the ones that exist:
/// the store itself and every file beside it named after it ("settings.db-journal", …).
std::vector<std::filesystem::path> progressFiles(const std::filesystem::path& storePath);

/// Asks on `out` and reads the answer from `in` unless `assumeYes`, then deletes the files of
/// `progressFiles`, naming each on `out`; while a running game holds the data folder it deletes
/// nothing and says so on `err`. Returns the exit status: 0 removed (or nothing was saved), 1 the
/// answer was not yes, the game is running, or a file could not be removed (named on `err`).
int resetProgress(const std::filesystem::path& storePath, bool assumeYes, std::istream& in, std::ostream& out,
                  std::ostream& err);

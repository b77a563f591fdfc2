// SIGTERM and SIGINT (a logout, a shutdown, Ctrl+C): the loops see them within a frame, save and
// end. While a box that blocks the loop is open (a dialog of the window system), nobody would see
// them, so the process ends at once from the handler instead: the box is opened only after a
// last flush, and the exit status says whether progress was left unsaved.
#pragma once

namespace engine {

/// Exit status of a run that ends with progress the store could not save.
inline constexpr int kProgressNotSaved = 3;

/// Catches SIGTERM and SIGINT from now on (a backend tells its libraries to leave them alone); SIGXFSZ is ignored.
void catchStopSignals();
/// The stop signal received, or 0.
int stopSignal();
/// The exit status for a run stopped by a signal: 128 + the signal, as a shell reports it.
int stopStatus();

/// While one lives, a stop signal ends the process at once with the status the run would have:
/// kProgressNotSaved when `unsaved`, else the signal's.
class BlockingBox {
public:
    explicit BlockingBox(bool unsaved);
    ~BlockingBox();
    BlockingBox(const BlockingBox&) = delete;
    BlockingBox& operator=(const BlockingBox&) = delete;
};

}  // namespace engine

#include "engine/host/StopSignal.h"

#include <csignal>
#include <unistd.h>

namespace engine {

namespace {

// What a signal handler may touch: flags of sig_atomic_t, nothing else. These are the process's
// own, as signals are.
volatile std::sig_atomic_t received = 0;
volatile std::sig_atomic_t boxOpen = 0;
volatile std::sig_atomic_t boxUnsaved = 0;

extern "C" void onStop(int signal) {
    received = signal;
    if (boxOpen != 0) _exit(boxUnsaved != 0 ? kProgressNotSaved : 128 + signal);
}

}  // namespace

void catchStopSignals() {
#if !defined(__EMSCRIPTEN__)
    struct sigaction action {};
    action.sa_handler = onStop;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;  // no restart: a blocking read returns, and its loop sees the flag
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
    // A file grown past the user's size limit is a write that failed, kept and tried again: not
    // the end of the game, which the signal's default would be.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}

int stopSignal() { return received; }

int stopStatus() { return 128 + received; }

BlockingBox::BlockingBox(bool unsaved) {
    boxUnsaved = unsaved ? 1 : 0;
    boxOpen = 1;
    if (received != 0) _exit(unsaved ? kProgressNotSaved : 128 + received);
}

BlockingBox::~BlockingBox() { boxOpen = 0; }

}  // namespace engine

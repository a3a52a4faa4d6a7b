// A signal handler can reach nothing but a flag of static storage, so the signal lives in one;
// it is all the handler touches, besides ending the program on a second signal.
#include "InterruptSignals.h"

#include <signal.h>

#include <csignal>

namespace {

volatile std::sig_atomic_t caughtSignal = 0;

extern "C" void NoteSignal(int signal) {
    if (caughtSignal != 0) {
        std::signal(signal, SIG_DFL);
        std::raise(signal);
        return;
    }
    caughtSignal = signal;
}

}  // namespace

void InterruptSignals::Catch() {
    struct sigaction action {};
    action.sa_handler = NoteSignal;
    sigemptyset(&action.sa_mask);
    // Writes and reads the signal falls into go on rather than fail with EINTR.
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

bool InterruptSignals::Caught() { return caughtSignal != 0; }

void InterruptSignals::EndIfCaught() {
    const int signal = caughtSignal;
    if (signal == 0) return;
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

/*
 * Catches SIGINT and SIGTERM and only sets a flag, since little else is allowed inside a signal
 * handler; ordinary code reads it later through Received.
 */
#include "engine/app/QuitSignals.h"

#include <csignal>

namespace {

volatile std::sig_atomic_t g_received = 0;

extern "C" void OnQuitSignal(int) { g_received = 1; }

}  // namespace

void QuitSignals::Install()
{
    struct sigaction action {};
    action.sa_handler = &OnQuitSignal;
    action.sa_flags = SA_RESETHAND;  // the next one takes the default way out
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

bool QuitSignals::Received() { return g_received != 0; }

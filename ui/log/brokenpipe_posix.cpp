/*
 * Sets SIGPIPE to be ignored for the whole process, so such writes return EPIPE.
 */
#include "ui/log/brokenpipe.h"

#include <csignal>

namespace dalvino {

void IgnoreBrokenPipe()
{
    struct sigaction action {};
    action.sa_handler = SIG_IGN;
    sigemptyset(&action.sa_mask);
    sigaction(SIGPIPE, &action, nullptr);
}

} // namespace dalvino

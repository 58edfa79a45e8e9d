/*
 * Runs the work on a std::thread, which has to be joined before it is destroyed; running_ is set
 * only while a thread remains to be joined.
 */
#include "ui/sidethread.h"

#include <system_error>
#include <thread>

namespace dalvino {

struct SideThread::Running {
    std::thread thread;
};

SideThread::SideThread(std::function<void()> work)
{
    try {
        // The thread gets a copy, so the work is still whole for the fallback below.
        running_ = std::make_unique<Running>(Running{std::thread(work)});
    } catch (const std::system_error &) {
        // running_ stays null here, so wait() has nothing to join.
        work();
    }
}

SideThread::~SideThread()
{
    wait();
}

void SideThread::wait()
{
    if (!running_)
        return;
    running_->thread.join();
    running_.reset();
}

} // namespace dalvino

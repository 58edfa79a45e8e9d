#include "ui/sidethread.h"

#include <pthread.h>
#include <sched.h>

namespace dalvino {

struct SideThread::Running {
    std::function<void()> work;
    pthread_t thread{};
};

namespace {

void *Run(void *running)
{
    static_cast<std::function<void()> *>(running)->operator()();
    return nullptr;
}

// Linux puts a new thread on the processor of the thread that starts it,
// and the two then take turns there for many milliseconds: the side thread
// goes to any other processor the program may use, if there is one.
void KeepOffThisProcessor(pthread_attr_t &attributes)
{
#ifdef __linux__
    cpu_set_t elsewhere;
    if (sched_getaffinity(0, sizeof elsewhere, &elsewhere) != 0)
        return;
    const int here = sched_getcpu();
    if (here < 0 || here >= CPU_SETSIZE || !CPU_ISSET(here, &elsewhere) || CPU_COUNT(&elsewhere) < 2)
        return;
    CPU_CLR(here, &elsewhere);
    pthread_attr_setaffinity_np(&attributes, sizeof elsewhere, &elsewhere);
#else
    (void)attributes;
#endif
}

} // namespace

SideThread::SideThread(std::function<void()> work)
    : running_(std::make_unique<Running>(Running{std::move(work)}))
{
    pthread_attr_t attributes;
    bool started = false;
    if (pthread_attr_init(&attributes) == 0) {
        KeepOffThisProcessor(attributes);
        started = pthread_create(&running_->thread, &attributes, Run, &running_->work) == 0;
        pthread_attr_destroy(&attributes);
    }
    if (!started) {
        running_->work();
        running_.reset();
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
    pthread_join(running_->thread, nullptr);
    running_.reset();
}

} // namespace dalvino

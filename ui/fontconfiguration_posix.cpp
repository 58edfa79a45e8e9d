#include "ui/fontconfiguration.h"

#include <fontconfig/fontconfig.h>
#include <pthread.h>
#include <sched.h>

namespace dalvino {

struct FontConfigurationReading::Reader {
    pthread_t thread;
};

namespace {

void *ReadConfiguration(void *)
{
    // Once made, the configuration is the one every later caller is given.
    FcInit();
    return nullptr;
}

// Linux puts a new thread on the processor of the thread that starts it,
// and the two then take turns there for many milliseconds: the reading goes
// to any other processor the program may use, if there is one.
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

FontConfigurationReading::FontConfigurationReading()
{
    pthread_attr_t attributes;
    if (pthread_attr_init(&attributes) != 0)
        return;
    KeepOffThisProcessor(attributes);
    auto reader = std::make_unique<Reader>();
    // Without a thread to spare, Qt reads the configuration itself, later.
    if (pthread_create(&reader->thread, &attributes, ReadConfiguration, nullptr) == 0)
        reader_ = std::move(reader);
    pthread_attr_destroy(&attributes);
}

FontConfigurationReading::~FontConfigurationReading()
{
    wait();
}

void FontConfigurationReading::wait()
{
    if (!reader_)
        return;
    pthread_join(reader_->thread, nullptr);
    reader_.reset();
}

} // namespace dalvino

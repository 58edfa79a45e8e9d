#include "reference/largestack.h"

#include <QThread>

#include <exception>

namespace dalvino::reference {

namespace {

// A nested expression of 32766 characters recurses about as many levels;
// sanitizer builds need several times the frame size of plain ones. The
// pages are only reserved, not committed, until used.
constexpr uint kStackBytes = 1024u * 1024u * 1024u;

} // namespace

void RunOnLargeStack(const std::function<void()> &work)
{
    std::exception_ptr failure;
    QThread *thread = QThread::create([&] {
        try {
            work();
        } catch (...) {
            failure = std::current_exception();
        }
    });
    thread->setStackSize(kStackBytes);
    thread->start();
    thread->wait();
    delete thread;
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace dalvino::reference

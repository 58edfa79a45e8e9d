#pragma once

#include <functional>
#include <memory>

namespace dalvino {

// Runs `work` on a thread of its own while the thread that made it goes on
// building the window; where no thread can be had, runs it at once. The
// work is waited for at the latest when the object goes.
class SideThread final {
public:
    explicit SideThread(std::function<void()> work);
    ~SideThread();
    SideThread(const SideThread &) = delete;
    SideThread &operator=(const SideThread &) = delete;

    void wait();

private:
    struct Running;
    std::unique_ptr<Running> running_;
};

} // namespace dalvino

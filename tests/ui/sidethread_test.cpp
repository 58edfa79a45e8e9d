#include "ui/sidethread.h"

#include <QTest>

#include <atomic>
#include <chrono>
#include <thread>

using namespace dalvino;

// The window's side threads: the work runs beside the thread that started
// it, and is done once it has been waited for, or the object is gone.
class SideThreadTest : public QObject {
    Q_OBJECT
private slots:
    void the_work_runs_on_another_thread_and_is_done_when_waited_for()
    {
        std::atomic<bool> done = false;
        std::thread::id ranOn;
        SideThread side([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            ranOn = std::this_thread::get_id();
            done = true;
        });
        side.wait();
        QVERIFY(done);
        QVERIFY(ranOn != std::this_thread::get_id());
        side.wait(); // a second wait has nothing left to wait for
    }

    void going_away_waits_for_the_work()
    {
        std::atomic<bool> done = false;
        {
            const SideThread side([&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
                done = true;
            });
        }
        QVERIFY(done);
    }
};

QTEST_GUILESS_MAIN(SideThreadTest)
#include "sidethread_test.moc"

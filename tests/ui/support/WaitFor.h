#pragma once
// Waiting in a window test: the windows' events run until a condition holds, for at most a
// generous time. A test waits for what it needs this way, never for a fixed number of event
// passes or a short timer, so that it holds when the machine is loaded.
//
//     ASSERT_TRUE(test::WaitFor([&] { return dialog->isActiveWindow(); }));
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

namespace kv::test {

// True once `condition` holds; false when it still does not after `ms` milliseconds.
template <typename Condition>
bool WaitFor(Condition condition, int ms = 10000) {
    const QDeadlineTimer deadline(ms);
    while (!condition()) {
        if (deadline.hasExpired()) return false;
        // A short nap that still runs whatever comes meanwhile.
        QEventLoop nap;
        QTimer::singleShot(2, &nap, &QEventLoop::quit);
        nap.exec();
    }
    return true;
}

}  // namespace kv::test

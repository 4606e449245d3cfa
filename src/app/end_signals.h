// The session's end as the system says it: SIGTERM (a logout, a shutdown, `kill`) and SIGHUP (the
// terminal or session gone) end the program as File > Exit does, so that the last picture is kept. A
// second such signal, or a program still not ended a few seconds after the first, ends it at once.
#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

namespace kapu {

class EndSignals : public QObject {
    Q_OBJECT
public:
    // `onEnd` runs on this thread, once, when the first of the signals arrives.
    explicit EndSignals(std::function<void()> onEnd, QObject* parent = nullptr);
    ~EndSignals() override;

private:
    std::function<void()> m_onEnd;
    QSocketNotifier* m_notifier = nullptr;
};

}  // namespace kapu

#pragma once

#include <functional>
#include <memory>

class QSocketNotifier;

// SIGTERM, SIGHUP and SIGINT (a shutdown, a logout, Ctrl+C) handed to the event loop instead of
// ending the program on the spot, so that it can end as a close would. One at a time; the
// signals' earlier handling comes back when it is destroyed.
class CTerminationSignals {
public:
    explicit CTerminationSignals(std::function<void(int signal)> onSignal);
    ~CTerminationSignals();
    CTerminationSignals(const CTerminationSignals&) = delete;
    CTerminationSignals& operator=(const CTerminationSignals&) = delete;

private:
    void Deliver();

    std::function<void(int signal)> m_onSignal;
    std::unique_ptr<QSocketNotifier> m_pNotifier;
};

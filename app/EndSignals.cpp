#include "app/EndSignals.h"

#include <QSocketNotifier>
#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace app {
namespace {

constexpr std::array kEndSignals{SIGTERM, SIGHUP, SIGINT};

// Written by the handler, so a plain int: nothing else is async-signal-safe to read there.
volatile sig_atomic_t writeEnd = -1;

void OnEndSignal(int signalNumber) {
    const int savedErrno = errno;
    const auto byte = static_cast<unsigned char>(signalNumber);
    // A full pipe already holds a wakeup; this one adds nothing.
    [[maybe_unused]] const ssize_t written = write(writeEnd, &byte, 1);
    errno = savedErrno;
}

void SetAction(void (*handler)(int)) {
    struct sigaction action = {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    // Slow calls the signal interrupts (a read of the card, the X connection) go on as if nothing happened.
    action.sa_flags = SA_RESTART;
    for (const int signalNumber : kEndSignals) {
        sigaction(signalNumber, &action, nullptr);
    }
}

} // namespace

EndSignals::EndSignals(QObject* parent) : QObject(parent) {
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, ends) != 0) {
        // Without a pipe the signals keep their default action: they end the program as before.
        return;
    }
    readEnd_ = ends[0];
    writeEnd = ends[1];
    notifier_ = new QSocketNotifier(readEnd_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &EndSignals::Read);
    SetAction(OnEndSignal);
}

EndSignals::~EndSignals() {
    if (readEnd_ < 0) {
        return;
    }
    SetAction(SIG_DFL);
    delete notifier_;
    close(writeEnd);
    writeEnd = -1;
    close(readEnd_);
}

void EndSignals::Read() {
    unsigned char byte = 0;
    while (read(readEnd_, &byte, 1) == 1) {
        emit received(byte);
    }
}

} // namespace app

#include "qt/session_end.h"

#ifndef _WIN32
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#endif

namespace tfp::qt {

#ifndef _WIN32
namespace {

constexpr int kEndSignals[] = {SIGTERM, SIGHUP, SIGINT};
constexpr int kEndSignalCount = sizeof(kEndSignals) / sizeof(kEndSignals[0]);

// Where the signal handler writes; -1 while no one watches.
volatile std::sig_atomic_t wakeFd = -1;

// Only async-signal-safe calls here: one byte to the socket. A full socket holds a wake-up
// already, so a byte that does not fit is not needed.
void onEndSignal(int) {
  const int savedErrno = errno;
  const int fd = wakeFd;
  const char byte = 1;
  if (fd >= 0 && ::write(fd, &byte, 1) < 0) {
    // Nothing to do: the event loop wakes for the bytes that are there.
  }
  errno = savedErrno;
}

bool closeOnExecNonBlocking(int fd) {
  const int fdFlags = ::fcntl(fd, F_GETFD);
  const int flFlags = ::fcntl(fd, F_GETFL);
  return fdFlags >= 0 && flFlags >= 0 && ::fcntl(fd, F_SETFD, fdFlags | FD_CLOEXEC) == 0 &&
         ::fcntl(fd, F_SETFL, flFlags | O_NONBLOCK) == 0;
}

}  // namespace

struct SessionEnd::Previous {
  struct sigaction actions[kEndSignalCount];
};

SessionEnd::SessionEnd(std::function<void()> end) : end_(std::move(end)) {
  if (::socketpair(AF_UNIX, SOCK_STREAM, 0, wake_) != 0) {
    wake_[0] = wake_[1] = -1;
    return;  // the signals keep their usual effect
  }
  // The game, started later, must not inherit the socket; the handler must never block.
  if (!closeOnExecNonBlocking(wake_[0]) || !closeOnExecNonBlocking(wake_[1])) {
    ::close(wake_[0]);
    ::close(wake_[1]);
    wake_[0] = wake_[1] = -1;
    return;
  }
  previousWake_ = wakeFd;
  wakeFd = wake_[0];
  previous_ = std::make_unique<Previous>();
  struct sigaction action = {};
  action.sa_handler = onEndSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int i = 0; i < kEndSignalCount; ++i) {
    // A signal the program was started to ignore (nohup) stays ignored.
    ::sigaction(kEndSignals[i], nullptr, &previous_->actions[i]);
    if (previous_->actions[i].sa_handler != SIG_IGN) ::sigaction(kEndSignals[i], &action, nullptr);
  }
  notifier_ = new QSocketNotifier(wake_[1], QSocketNotifier::Read, this);
  notifier_->setEnabled(false);
  connect(notifier_, &QSocketNotifier::activated, this, &SessionEnd::signalled);
}

SessionEnd::~SessionEnd() {
  if (!previous_) return;
  for (int i = 0; i < kEndSignalCount; ++i) {
    ::sigaction(kEndSignals[i], &previous_->actions[i], nullptr);
  }
  wakeFd = previousWake_;
  delete notifier_;
  ::close(wake_[0]);
  ::close(wake_[1]);
}

void SessionEnd::startWatching() {
  if (notifier_) notifier_->setEnabled(true);
}

void SessionEnd::signalled() {
  char bytes[64];
  while (::read(wake_[1], bytes, sizeof bytes) > 0) {
  }
  end_();
}

#else

struct SessionEnd::Previous {};

SessionEnd::SessionEnd(std::function<void()> end) : end_(std::move(end)) {}
SessionEnd::~SessionEnd() = default;
void SessionEnd::startWatching() {}
void SessionEnd::signalled() {}

#endif

}  // namespace tfp::qt

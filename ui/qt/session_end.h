// The end of the desktop session: when the system asks the program to end (SIGTERM, SIGHUP,
// SIGINT), the program shuts down as when its main window is closed, so nothing is lost.
#pragma once

#include <QObject>
#include <functional>
#include <memory>

class QSocketNotifier;

namespace tfp::qt {

class SessionEnd : public QObject {
  Q_OBJECT
 public:
  // From now on the end signals are caught and kept; `end` runs for them in the event loop once
  // startWatching() has been called. One instance at a time (a later one, while it lives, takes
  // over from an earlier one, and gives it back when it goes).
  explicit SessionEnd(std::function<void()> end);
  ~SessionEnd() override;
  SessionEnd(const SessionEnd&) = delete;
  SessionEnd& operator=(const SessionEnd&) = delete;

  // Runs `end` for a signal that came before or comes later, once the event loop gets to it.
  void startWatching();

 private:
  void signalled();

  std::function<void()> end_;
#ifndef _WIN32
  // The signal handler writes one byte to wake_[0]; the event loop reads it from wake_[1].
  int wake_[2] = {-1, -1};
  int previousWake_ = -1;
  // The handlers in place before, given back when this goes; null when none were replaced.
  struct Previous;
  std::unique_ptr<Previous> previous_;
  QSocketNotifier* notifier_ = nullptr;
#endif
};

}  // namespace tfp::qt

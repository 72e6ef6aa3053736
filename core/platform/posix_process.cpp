#ifndef _WIN32

#include "posix_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace tfp::posix {

namespace {

bool makeCloexecPipe(int fds[2]) {
#ifdef __APPLE__
  if (pipe(fds) != 0) return false;
  fcntl(fds[0], F_SETFD, FD_CLOEXEC);
  fcntl(fds[1], F_SETFD, FD_CLOEXEC);
  return true;
#else
  return pipe2(fds, O_CLOEXEC) == 0;
#endif
}

// Reports `error` to the caller through the pipe and ends the child. Async-signal-safe.
[[noreturn]] void failChild(int reportFd, int error) {
  const ssize_t written = write(reportFd, &error, sizeof error);
  static_cast<void>(written);
  _exit(127);
}

// The user sees only that the game could not be started; why goes to the program's log.
bool logFailure(const std::string& executable, int error) {
  std::fprintf(stderr, "Tavrin Fragstart: cannot start %s: %s\n", executable.c_str(),
               std::strerror(error));
  return false;
}

// Default dispositions (ignored signals would survive exec) and an empty mask, for the game.
void resetSignals() {
  struct sigaction defaultAction = {};
  defaultAction.sa_handler = SIG_DFL;
  for (int number = 1; number < NSIG; ++number) sigaction(number, &defaultAction, nullptr);
  sigset_t none;
  sigemptyset(&none);
  pthread_sigmask(SIG_SETMASK, &none, nullptr);
}

// The intermediate child: starts the grandchild and leaves at once, so that the grandchild is
// adopted by init (or a subreaper) and never waited for by the caller. The grandchild runs the
// program in a session of its own with stdin from /dev/null. Async-signal-safe throughout.
[[noreturn]] void runChild(const char* path, char* const* argv, int devNull, int reportFd) {
  const pid_t grandchild = fork();
  if (grandchild < 0) failChild(reportFd, errno);
  if (grandchild > 0) _exit(0);

  if (setsid() < 0) failChild(reportFd, errno);
  if (dup2(devNull, STDIN_FILENO) < 0) failChild(reportFd, errno);
  if (devNull == STDIN_FILENO) fcntl(STDIN_FILENO, F_SETFD, 0);  // dup2 kept CLOEXEC.
  resetSignals();
  execv(path, argv);
  failChild(reportFd, errno);
}

// Waits for the intermediate child, then reads the report pipe: end of file when the exec
// succeeded (it closed the pipe), an errno when a step failed. Returns that errno, 0 on success.
int awaitStart(pid_t child, int reportFd) {
  // The intermediate child exits at once. ECHILD (SIGCHLD ignored: already reaped) is fine.
  while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
  }
  int error = 0;
  ssize_t got;
  do {
    got = read(reportFd, &error, sizeof error);
  } while (got < 0 && errno == EINTR);
  if (got == 0) return 0;
  return got == sizeof error && error != 0 ? error : EIO;
}

}  // namespace

bool startDetached(const std::string& executable, const std::vector<std::string>& arguments) {
  // Everything the children use is prepared here: between fork and exec only async-signal-safe
  // calls are made (no allocation).
  const char* path = executable.c_str();
  std::vector<char*> argv;
  argv.reserve(arguments.size() + 2);
  if (arguments.empty()) argv.push_back(const_cast<char*>(path));
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);

  const int devNull = open("/dev/null", O_RDONLY | O_CLOEXEC);
  if (devNull < 0) return logFailure(executable, errno);
  // The grandchild writes errno here when exec fails; a successful exec closes it (CLOEXEC).
  int report[2];
  if (!makeCloexecPipe(report)) {
    const int error = errno;
    close(devNull);
    return logFailure(executable, error);
  }

  // Signals stay blocked across fork so that none of the caller's handlers runs in a child; the
  // grandchild resets them before exec and the caller gets its mask back right after.
  sigset_t all;
  sigset_t callerMask;
  sigfillset(&all);
  pthread_sigmask(SIG_SETMASK, &all, &callerMask);
  const pid_t child = fork();
  if (child == 0) runChild(path, argv.data(), devNull, report[1]);
  const int forkError = errno;
  pthread_sigmask(SIG_SETMASK, &callerMask, nullptr);
  close(devNull);
  close(report[1]);

  const int error = child > 0 ? awaitStart(child, report[0]) : forkError;
  close(report[0]);
  return error == 0 || logFailure(executable, error);
}

}  // namespace tfp::posix

#endif  // _WIN32

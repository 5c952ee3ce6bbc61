// Running one program to completion with fork/exec, poll-driven pipes and a
// deadline. The child leads its own process group so that anything it starts
// is killed with it.
#include "child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>

extern char** environ;

namespace runner {

namespace {

// A runaway print loop would fill memory long before the time-out.
constexpr size_t kMaxCapturedBytes = 16u << 20;
// After the child exits, descendants may still hold the pipes open; wait this
// long for end of file before killing them.
constexpr int kDrainGraceMillis = 2000;
constexpr int kPollSliceMillis = 50;
// With both pipes closed only the exit is awaited: look often, exits are quick.
constexpr int kReapSliceMillis = 1;

long long nowMillis() {
  timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<long long>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

void closeFd(int& fd) {
  if (fd >= 0) close(fd);
  fd = -1;
}

// Runs in the child after fork. The runner is single-threaded, so the child
// may still allocate while it edits its copy of the environment.
[[noreturn]] void execChild(const ProcessRequest& request, int stdinFd, int outFd, int errFd,
                            int reportFd) {
  setpgid(0, 0);
  signal(SIGPIPE, SIG_DFL);
  dup2(stdinFd, STDIN_FILENO);
  dup2(outFd, STDOUT_FILENO);
  dup2(errFd, STDERR_FILENO);
  for (const std::string& prefix : request.unsetPrefixes) {
    std::vector<std::string> doomed;
    for (char** e = environ; *e; ++e) {
      std::string entry = *e;
      if (entry.rfind(prefix, 0) == 0) doomed.push_back(entry.substr(0, entry.find('=')));
    }
    for (const std::string& name : doomed) unsetenv(name.c_str());
  }
  for (const auto& [name, value] : request.env) setenv(name.c_str(), value.c_str(), 1);
  if (chdir(request.workDir.c_str()) == 0) {
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(request.program.c_str()));
    for (const std::string& arg : request.args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    execv(request.program.c_str(), argv.data());
  }
  int code = errno;
  ssize_t ignored = write(reportFd, &code, sizeof code);
  (void)ignored;
  _exit(127);
}

}  // namespace

ProcessResult runProcess(const ProcessRequest& request) {
  ProcessResult result;
  signal(SIGPIPE, SIG_IGN);  // a child that stops reading its input must not kill us

  int inPipe[2] = {-1, -1}, outPipe[2], errPipe[2], reportPipe[2];
  if ((request.hasStdin ? pipe2(inPipe, O_CLOEXEC) : 0) != 0 || pipe2(outPipe, O_CLOEXEC) != 0 ||
      pipe2(errPipe, O_CLOEXEC) != 0 || pipe2(reportPipe, O_CLOEXEC) != 0) {
    result.launchError = std::string("pipe: ") + std::strerror(errno);
    return result;
  }
  int childStdin = request.hasStdin ? inPipe[0] : open("/dev/null", O_RDONLY | O_CLOEXEC);

  pid_t pid = fork();
  if (pid < 0) {
    result.launchError = std::string("fork: ") + std::strerror(errno);
    return result;
  }
  if (pid == 0) execChild(request, childStdin, outPipe[1], errPipe[1], reportPipe[1]);
  setpgid(pid, pid);  // also done by the child: whichever runs first wins the race

  closeFd(childStdin);
  close(outPipe[1]);
  close(errPipe[1]);
  close(reportPipe[1]);
  int code = 0;
  if (read(reportPipe[0], &code, sizeof code) == static_cast<ssize_t>(sizeof code))
    result.launchError = request.program + ": " + std::strerror(code);
  close(reportPipe[0]);

  int inFd = request.hasStdin ? inPipe[1] : -1;
  if (inFd >= 0) fcntl(inFd, F_SETFL, O_NONBLOCK);
  int outFd = outPipe[0], errFd = errPipe[0];
  size_t written = 0;
  const long long deadline = nowMillis() + request.timeoutSeconds * 1000LL;
  long long drainDeadline = -1;
  bool reaped = false;
  int status = 0;

  while (outFd >= 0 || errFd >= 0 || !reaped) {
    if (inFd >= 0 && written == request.stdinText.size()) closeFd(inFd);
    if (!reaped && waitpid(pid, &status, WNOHANG) == pid) {
      reaped = true;
      drainDeadline = nowMillis() + kDrainGraceMillis;
    }
    long long now = nowMillis();
    if (now >= deadline) {
      result.timedOut = !reaped;
      break;
    }
    if (reaped && now >= drainDeadline) break;
    pollfd fds[3];
    int count = 0;
    if (outFd >= 0) fds[count++] = {outFd, POLLIN, 0};
    if (errFd >= 0) fds[count++] = {errFd, POLLIN, 0};
    if (inFd >= 0) fds[count++] = {inFd, POLLOUT, 0};
    if (poll(fds, count, count ? kPollSliceMillis : kReapSliceMillis) < 0 && errno != EINTR) break;
    for (int i = 0; i < count; ++i) {
      if (fds[i].revents == 0) continue;
      if (fds[i].fd == inFd) {
        ssize_t n =
            write(inFd, request.stdinText.data() + written, request.stdinText.size() - written);
        if (n > 0)
          written += static_cast<size_t>(n);
        else if (errno != EAGAIN)
          closeFd(inFd);
        continue;
      }
      int& fd = fds[i].fd == outFd ? outFd : errFd;
      std::string& sink = fds[i].fd == outFd ? result.out : result.err;
      char buffer[65536];
      ssize_t n = read(fd, buffer, sizeof buffer);
      if (n > 0)
        sink.append(buffer, static_cast<size_t>(n));
      else if (n == 0 || errno != EINTR)
        closeFd(fd);
    }
    if (result.out.size() + result.err.size() > kMaxCapturedBytes) {
      result.outputCapped = true;
      break;
    }
  }

  kill(-pid, SIGKILL);  // the child if it overstayed, and any descendants left behind
  if (!reaped) waitpid(pid, &status, 0);
  closeFd(inFd);
  closeFd(outFd);
  closeFd(errFd);
  if (result.timedOut || result.outputCapped) return result;
  if (WIFEXITED(status))
    result.exitStatus = WEXITSTATUS(status);
  else if (WIFSIGNALED(status))
    result.signal = WTERMSIG(status);
  return result;
}

}  // namespace runner

// A child process that waits until it is killed: a live process of another id for liveness tests,
// with its start time. Kill(false) leaves it a zombie, Kill(true) reaps it; the end reaps it.
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <thread>

#include "kernel/VKernel.h"

namespace orvantest {

struct Sleeper {
  pid_t pid = -1;
  std::int64_t start = -1;
  Sleeper() {
    pid = ::fork();
    if (pid == 0) {
      ::pause();
      ::_exit(0);
    }
    for (int i = 0; i < 200 && start < 0; ++i) {
      start = GetProcessStartTime(pid);
      if (start < 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }
  Sleeper(const Sleeper&) = delete;
  Sleeper& operator=(const Sleeper&) = delete;
  void Kill(bool reap) {
    if (pid <= 0) return;
    ::kill(pid, SIGKILL);
    if (reap) {
      int status = 0;
      ::waitpid(pid, &status, 0);
      pid = -1;
    } else {
      while (IsProcessRunning(pid)) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }
  ~Sleeper() { Kill(true); }
};

}  // namespace orvantest

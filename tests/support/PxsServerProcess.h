// The stand-in business server pxssrv as a process of its own, started by a test: ready when its
// socket answers after it said so (within a bounded wait), stopped with SIGTERM or killed with SIGKILL.
#pragma once

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "xfr/VXfrWire.h"

namespace orvantest {

class PxsServerProcess {
 public:
  // Starts `program` with the arguments, in the runtime directory `dir`.
  PxsServerProcess(std::string program, std::string dir, std::vector<std::string> arguments)
      : m_program(std::move(program)), m_dir(std::move(dir)), m_arguments(std::move(arguments)) {
    Start();
  }
  ~PxsServerProcess() { Kill(); }
  PxsServerProcess(const PxsServerProcess&) = delete;
  PxsServerProcess& operator=(const PxsServerProcess&) = delete;

  bool Start() {
    Kill();
    std::vector<char*> argv{m_program.data()};
    for (std::string& a : m_arguments) argv.push_back(a.data());
    argv.push_back(nullptr);
    int out[2];
    if (::pipe(out) != 0) return false;
    m_pid = ::fork();
    if (m_pid == 0) {
      ::setenv("ORVAN_XFR_DIR", m_dir.c_str(), 1);
      ::dup2(out[1], 1);
      ::close(out[0]);
      ::close(out[1]);
      ::execv(m_program.c_str(), argv.data());
      ::_exit(127);
    }
    ::close(out[1]);
    // Its first line says it listens ("ready <path>"); an end of the output before it means it failed.
    std::string line;
    char c = 0;
    pollfd readable{out[0], POLLIN, 0};
    while (line.find('\n') == std::string::npos && ::poll(&readable, 1, 5000) == 1 && ::read(out[0], &c, 1) == 1)
      line.push_back(c);
    ::close(out[0]);
    if (line.rfind("ready ", 0) != 0) {
      Signal(SIGKILL);
      return m_ready = false;
    }
    return WaitReady();
  }
  // Whether the socket answers within 5 s.
  bool WaitReady() {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < until) {
      std::string why;
      const int fd = xfrwire::ConnectTo(m_dir + "/pxssrv.sock", xfrwire::After(500), why);
      if (fd >= 0) {
        ::close(fd);
        return m_ready = true;
      }
      if (m_pid > 0 && ::waitpid(m_pid, &m_status, WNOHANG) == m_pid) {
        m_pid = -1;
        return m_ready = false;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return m_ready = false;
  }
  bool Ready() const { return m_ready; }
  pid_t Pid() const { return m_pid; }
  // Sends the signal and waits for the end; answers the exit status (as waitpid gives it).
  int Signal(int signal) {
    if (m_pid <= 0) return m_status;
    ::kill(m_pid, signal);
    ::waitpid(m_pid, &m_status, 0);
    m_pid = -1;
    m_ready = false;
    return m_status;
  }
  void Kill() { Signal(SIGKILL); }

 private:
  std::string m_program;
  std::string m_dir;
  std::vector<std::string> m_arguments;
  pid_t m_pid = -1;
  int m_status = 0;
  bool m_ready = false;
};

}  // namespace orvantest

// A small host process driven over pipes: the test writes one line per call to its standard input and
// reads one answer line from its standard output; SIGKILL ends it.
#pragma once

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace orvantest {

class PipedChild {
 public:
  // Starts program with the arguments; Ready() when its first line is "ready".
  PipedChild(const char* program, const std::vector<std::string>& arguments) {
    int in[2];
    int out[2];
    if (::pipe(in) != 0 || ::pipe(out) != 0) return;
    std::vector<char*> argv{const_cast<char*>(program)};
    for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    m_pid = ::fork();
    if (m_pid == 0) {
      ::dup2(in[0], 0);
      ::dup2(out[1], 1);
      ::close(in[1]);
      ::close(out[0]);
      ::execv(program, argv.data());
      ::_exit(127);
    }
    ::close(in[0]);
    ::close(out[1]);
    m_to = in[1];
    m_from = out[0];
    m_ready = ReadLine() == "ready";
  }
  ~PipedChild() {
    Kill();
    if (m_to >= 0) ::close(m_to);
    if (m_from >= 0) ::close(m_from);
  }
  PipedChild(const PipedChild&) = delete;
  PipedChild& operator=(const PipedChild&) = delete;

  bool Ready() const { return m_ready; }
  void Send(const std::string& line) {
    const std::string text = line + "\n";
    if (::write(m_to, text.data(), text.size()) != static_cast<ssize_t>(text.size())) m_ready = false;
  }
  // The next answer line ("" when the child ended or stayed silent for 60 s).
  std::string ReadLine() {
    std::string line;
    char c = 0;
    while (true) {
      pollfd p{m_from, POLLIN, 0};
      if (::poll(&p, 1, 60000) <= 0) return line;
      if (::read(m_from, &c, 1) != 1 || c == '\n') return line;
      line += c;
    }
  }
  // Service `service` with the request content; the answer line ("T ..." when "b_ret" was true).
  std::string Call(int service, const std::string& content) {
    Send(std::to_string(service) + " " + content);
    return ReadLine();
  }
  bool Ok(int service, const std::string& content) { return Call(service, content).rfind("T ", 0) == 0; }
  void Kill() {
    if (m_pid <= 0) return;
    ::kill(m_pid, SIGKILL);
    int status = 0;
    ::waitpid(m_pid, &status, 0);
    m_pid = -1;
  }

 private:
  pid_t m_pid = -1;
  int m_to = -1;
  int m_from = -1;
  bool m_ready = false;
};

}  // namespace orvantest

// A test program that starts itself again as another host process with one task.
//
// RunSelfAsChild puts the task's arguments, joined by new lines, into an environment variable and
// runs /proc/self/exe; its answer is the child's exit code (-1 when it did not exit). The program
// registers a SelfChildEnvironment for that variable: in the child it runs the task before any test
// and exits with its code. RunHostSession is what such a task does as a host: the library opened on
// the database (services 14 as user 8 and 17), the work, service 15, the library released.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "fnd/VError.h"
#include "fnd/VExchange.h"
#include "fnd/VId.h"
#include "service/Orvan.h"

namespace orvantest {

inline int RunSelfAsChild(const char* variable, const std::vector<std::string>& args) {
  std::string task;
  for (const std::string& a : args) task += (task.empty() ? "" : "\n") + a;
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::setenv(variable, task.c_str(), 1);
    char self[] = "/proc/self/exe";
    char* const argv[] = {self, nullptr};
    ::execv(self, argv);
    ::_exit(98);
  }
  int status = 0;
  if (::waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// In the child, runs the task with its arguments (the code is the exit code); elsewhere nothing.
class SelfChildEnvironment : public ::testing::Environment {
 public:
  using Task = std::function<int(const std::vector<std::string>& args)>;
  SelfChildEnvironment(const char* variable, Task task) : m_variable(variable), m_task(std::move(task)) {}

  void SetUp() override {
    const char* task = std::getenv(m_variable);
    if (task == nullptr) return;
    std::vector<std::string> args(1);
    for (const char* p = task; *p != '\0'; ++p) {
      if (*p == '\n') {
        args.emplace_back();
      } else {
        args.back() += *p;
      }
    }
    ::_exit(m_task(args));
  }

 private:
  const char* m_variable;
  Task m_task;
};

// InitOrvan, services 14 and 17 on the database, work, service 15, ReleaseOrvan; answers work's
// code, 10 when the library does not start.
inline int RunHostSession(const std::string& conName, const std::string& appPath,
                          const std::function<int(IOrvan& orvan, V_Error& error)>& work) {
  V_Error error;
  if (!InitOrvan(error)) return 10;
  IOrvan* orvan = VGetOrvanServiceProvider();
  V_ExchangeItemClass open(L"request");
  open.AddValue(L"s_conname", X_String(V_LStringW::FromUtf8(conName)));
  open.AddValue(L"s_apppath", X_String(V_LStringW::FromUtf8(appPath)));
  open.AddValue(L"u_id", X_Id(V_ID(8)));
  std::unique_ptr<V_ExchangeItemClass> opened(orvan->ExecuteService(14, &open, &error));
  std::unique_ptr<V_ExchangeItemClass> registered(orvan->ExecuteService(17, nullptr, &error));
  const int code = work(*orvan, error);
  std::unique_ptr<V_ExchangeItemClass> closed(orvan->ExecuteService(15, nullptr, &error));
  ReleaseOrvan();
  return code;
}

// 0 when the reply's "b_ret" is true, else 11.
inline int ReplyCode(const V_ExchangeItemClass* reply) {
  const V_ExchangeValue* ok = reply != nullptr ? reply->GetItemValue(L"b_ret") : nullptr;
  return ok != nullptr && ok->GetBoolValue() ? 0 : 11;
}

}  // namespace orvantest

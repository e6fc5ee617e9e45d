// A small host of libOrvan32U: it opens a new SQLite database in a folder (service 14), closes it
// again (service 15) and prints each reply in the exchange text form.
//
//   orvan-host-example FOLDER
//
// Exit code 0 when both services answered "b_ret" true, 1 otherwise, 2 on wrong arguments.
#include <exception>
#include <iostream>
#include <memory>

#include "fnd/VError.h"
#include "fnd/VExchange.h"
#include "fnd/VExchangeText.h"
#include "service/Orvan.h"

namespace {

// Runs one service and prints its reply; answers whether the reply said "b_ret" true.
bool Run(IOrvan& orvan, int service, V_ExchangeItemClass& request) {
  V_Error error;
  const std::unique_ptr<V_ExchangeItemClass> reply(orvan.ExecuteService(service, &request, &error));
  std::cout << "service " << service << ": " << (reply ? V_ExchangeText::Write(*reply) : "null") << "\n";
  if (!error.IsEmpty()) std::cerr << "service " << service << " errors:\n" << error.ToText().ToUtf8() << "\n";
  const V_ExchangeValue* ok = reply ? reply->GetItemValue(L"b_ret") : nullptr;
  return ok != nullptr && ok->GetBoolValue();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: orvan-host-example FOLDER\n";
    return 2;
  }
  V_Error error;
  if (!InitOrvan(error)) {
    std::cerr << "InitOrvan failed:\n" << error.ToText().ToUtf8() << "\n";
    return 1;
  }
  bool ok = false;
  try {
    IOrvan* orvan = VGetOrvanServiceProvider();

    V_ExchangeItemClass open(L"request");
    open.AddValue(L"s_conname", X_String(L"host.db"));
    open.AddValue(L"s_apppath", X_String(V_LStringW::FromUtf8(argv[1])));
    open.AddValue(L"u_id", X_Id(V_ID(1)));
    V_ExchangeItemClass close(L"request");

    const bool opened = Run(*orvan, 14, open);
    const bool closed = Run(*orvan, 15, close);
    ok = opened && closed;
  } catch (const std::exception& e) {
    std::cerr << "no service provider: " << e.what() << "\n";
  }
  ReleaseOrvan();
  return ok ? 0 : 1;
}

// A process that upgrades the database named on its command line as a host does: every schema step
// through service 32, every data step through service 33 with the data version given, then service
// 53. Inside the step named there it stops before the n-th statement the step runs (a schema step)
// or before its n-th row update (a data step): it writes "ready" and waits to be killed. With n 0 it
// runs to the end and writes each schema statement as "step<TAB>n<TAB>text" first.
//
//   upgrade_chain_child CONNECTION_NAME DATA_VERSION STEP N
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <variant>

#include "../ChainSteps.h"
#include "dbl/DBL.h"
#include "dbl/VDbTestHooks.h"
#include "dbl/VDbValueCodec.h"
#include "service/dispatch/VOrvanServiceTable.h"
#include "upgrade/VGlasUpgradeAgent.h"

namespace {

[[noreturn]] void WaitToBeKilled() {
  std::puts("ready");
  std::fflush(stdout);
  for (;;) pause();
}

bool Call(int service, V_ExchangeItemClass& request, V_Error& error, IDataBase* db, IWorkSpace* ws) {
  const V_ServiceEntry* entry = VGetServiceEntry(service);
  if (entry == nullptr) return false;
  IDataBase* connection = db;
  std::unique_ptr<V_ExchangeItemClass> reply(std::get<V_HandlerE>(entry->handler)(&request, error, connection, ws));
  const auto* value = reply ? dynamic_cast<const V_ExchangeValue*>(reply->GetAt(0)) : nullptr;
  return value != nullptr && V_DbValueCodec::ToUtf8(value->GetValue().ToString()) == "1";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) return 2;
  const int version = std::atoi(argv[2]);
  const std::string stopStep = argv[3];
  const int stopAt = std::atoi(argv[4]);
  V_Error error;
  V_ErrorHandlerCookie cookie(&error);
  std::unique_ptr<IDataBase> db(VCreateDataBase());
  if (!db->Open(V_DbValueCodec::FromUtf8(argv[1]), V_LStringW(), V_LStringW(), true)) {
    std::puts("failed");
    return 1;
  }
  V_WorkSpace ws;
  ws.SetCurUser(V_ID(1));
  if (!ws.ConnectTo(db.get())) return 1;
  bool ok = true;
  for (const wchar_t* step : upgrade_db::kSchemaChain) {
    int seen = 0;
    const std::string name = V_DbValueCodec::ToUtf8(V_LStringW(step));
    if (stopStep == name || stopAt == 0) {
      V_GlasUpgradeAgent::SetStatementHook([&](const V_LStringW& text) {
        if (++seen == stopAt) WaitToBeKilled();
        if (stopAt == 0) std::printf("%s\t%d\t%s\n", name.c_str(), seen, V_DbValueCodec::ToUtf8(text).c_str());
      });
    }
    V_ExchangeItemClass request(L"request");
    request.AddItem(new V_ExchangeValue(L"upgrade_step", X_String(step)));
    ok = Call(32, request, error, db.get(), &ws) && ok;
    V_GlasUpgradeAgent::SetStatementHook({});
  }
  for (const wchar_t* step : upgrade_db::kDataChain) {
    int updates = 0;
    if (stopStep == V_DbValueCodec::ToUtf8(V_LStringW(step))) {
      V_DbTestHooks::SetUpdateVeto([&] {
        if (++updates == stopAt) WaitToBeKilled();
        return false;
      });
    }
    V_ExchangeItemClass request(L"request");
    request.AddItem(new V_ExchangeValue(L"upgrade_step", X_String(step)));
    request.AddItem(new V_ExchangeValue(L"upgrade_dbnr", X_Int32(version)));
    ok = Call(33, request, error, db.get(), &ws) && ok;
    V_DbTestHooks::SetUpdateVeto(nullptr);
  }
  V_ExchangeItemClass request(L"request");
  ok = Call(53, request, error, db.get(), &ws) && ok;
  std::puts(ok ? "done" : "failed");
  return ok ? 0 : 1;
}

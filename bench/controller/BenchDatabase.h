// What the controller benchmarks' databases share: a folder of their own with the SQLite file
// bench.db, opened through the provider (services 15, 14 and 17), rows stored through service 23.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>

#include "BenchSupport.h"
#include "dbl/VDbValueCodec.h"
#include "service/Orvan.h"
#include "service/dispatch/VOrvanServiceImpl.h"

struct BenchDatabase {
  std::string folder;

  explicit BenchDatabase(const char* prefix) : folder(BenchTempFolder(prefix)) { Open(); }
  ~BenchDatabase() {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
  BenchDatabase(const BenchDatabase&) = delete;
  BenchDatabase& operator=(const BenchDatabase&) = delete;

  static IOrvan* Orvan() { return VGetOrvanServiceProvider(); }
  // Closes whatever the provider has open and opens this database.
  void Open() const {
    V_Error error;
    delete Orvan()->ExecuteService(15, nullptr, &error);
    V_ExchangeItemClass open(L"request");
    open.AddValue(L"s_conname", X_String(V_LStringW(L"bench.db")));
    open.AddValue(L"s_apppath", X_String(V_DbValueCodec::FromUtf8(folder)));
    open.AddValue(L"u_id", X_Id(V_ID(7)));
    delete Orvan()->ExecuteService(14, &open, &error);
    delete Orvan()->ExecuteService(17, nullptr, &error);
  }
  // The service with "classnr" and the item "bo" (owned by the request); errors on standard error.
  static void Call(int service, int classNr, V_ExchangeItemClass* bo) {
    V_ExchangeItemClass request(L"request");
    request.AddValue(L"classnr", X_Int32(classNr));
    request.AddItem(bo);
    V_Error error;
    delete Orvan()->ExecuteService(service, &request, &error);
    if (!error.IsEmpty()) std::fprintf(stderr, "service %d: %s\n", service, error.ToText().ToUtf8().c_str());
  }
  std::string File() const { return folder + "/bench.db"; }
};

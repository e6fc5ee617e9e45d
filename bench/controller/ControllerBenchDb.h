// A provider opened on a database file of its own in a temporary folder, for the controller
// benchmarks that store their rows through service 23 and read them back through the services.
#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "BenchSupport.h"
#include "dbl/VDbValueCodec.h"
#include "panecore/VGlasArchive.h"
#include "panecore/VGlasGlas.h"
#include "service/Orvan.h"
#include "service/dispatch/VOrvanServiceImpl.h"

class ControllerBenchDb {
 public:
  explicit ControllerBenchDb(const char* prefix) : m_folder(BenchTempFolder(prefix)) {
    static const bool started = [] {
      V_Error error;
      return InitOrvan(error);
    }();
    (void)started;
    Open();
  }
  ~ControllerBenchDb() {
    std::error_code ignored;
    std::filesystem::remove_all(m_folder, ignored);
  }
  ControllerBenchDb(const ControllerBenchDb&) = delete;
  ControllerBenchDb& operator=(const ControllerBenchDb&) = delete;

  static IOrvan* Orvan() { return VGetOrvanServiceProvider(); }
  // Closes whatever is open and opens this database (service 14, then 17).
  void Open() const {
    V_Error error;
    delete Orvan()->ExecuteService(15, nullptr, &error);
    V_ExchangeItemClass open(L"request");
    open.AddValue(L"s_conname", X_String(V_LStringW(L"bench.db")));
    open.AddValue(L"s_apppath", X_String(V_DbValueCodec::FromUtf8(m_folder)));
    open.AddValue(L"u_id", X_Id(V_ID(7)));
    delete Orvan()->ExecuteService(14, &open, &error);
    delete Orvan()->ExecuteService(17, nullptr, &error);
  }
  // Service 23 with the item (taken over) of the class; errors go to stderr.
  static void Insert(int classNr, V_ExchangeItemClass* bo) {
    V_ExchangeItemClass request(L"request");
    request.AddValue(L"classnr", X_Int32(classNr));
    request.AddItem(bo);
    V_Error error;
    delete Orvan()->ExecuteService(23, &request, &error);
    if (!error.IsEmpty()) std::fprintf(stderr, "service 23: %s\n", error.ToText().ToUtf8().c_str());
  }
  // The service's reply (the caller's), its errors to stderr.
  static std::unique_ptr<V_ExchangeItemClass> Call(int service, V_ExchangeItemClass* request) {
    V_Error error;
    std::unique_ptr<V_ExchangeItemClass> reply(Orvan()->ExecuteService(service, request, &error));
    if (!error.IsEmpty()) std::fprintf(stderr, "service %d: %s\n", service, error.ToText().ToUtf8().c_str());
    return reply;
  }
  std::string File() const { return m_folder + "/bench.db"; }

  // A glass of the class with every value its table requires and the data object's archive.
  static V_ExchangeItemClass* GlassItem(const V_ID& kid, const V_ID& lieferant, const V_LStringW& kurzBez,
                                        const wchar_t* className, const V_GlasGlas& daten, double gewicht) {
    auto* bo = new V_ExchangeItemClass(L"bo");
    bo->AddValue(L"kid", X_Id(kid));
    bo->AddValue(L"classname", X_String(className));
    bo->AddValue(L"id_lieferant", X_Id(lieferant));
    bo->AddValue(L"kurzbez", X_String(kurzBez));
    bo->AddValue(L"langbez", X_String(L"Glas"));
    bo->AddValue(L"aktiv", X_Bool(true));
    bo->AddValue(L"sortkennung", X_String(L"G"));
    auto* eigenschaften = new V_ExchangeItemClass(L"eigenschaften");
    for (const wchar_t* key : {L"waermeschutz", L"sonnenschutz", L"selbstreinigend", L"entspiegelt", L"verspiegelt"}) {
      eigenschaften->AddValue(key, X_Bool(false));
    }
    bo->AddItem(eigenschaften);
    bo->AddValue(L"gewicht", X_Double(gewicht));
    bo->AddValue(L"skizzennr", X_String(L"S"));
    bo->AddValue(L"lieferzeit", X_Int32(3));
    bo->AddValue(L"id_folgeglas", X_Id(kid));
    bo->AddValue(L"archiv", X_Blob(V_GlasArchive::ToArchive(daten)));
    return bo;
  }

 private:
  std::string m_folder;
};

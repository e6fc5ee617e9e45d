/*
 * Finds libpq's functions at run time and publishes them as one table of function pointers that
 * the whole process shares. Loading runs under a mutex and tries the symbols the process already
 * has, then one or more library names, until one source supplies the full set. Each attempt fills
 * a local table, which is copied to the shared one only when complete. V_Pq hands out that shared
 * table without a lock or a check, so a successful load has to come first; until then its pointers
 * are null.
 */
#include "dbl/VPqLibrary.h"

#include <dlfcn.h>

#include <mutex>
#include <string>
#include <type_traits>
#include <vector>

#include "dbl/VDbError.h"
#include "dbl/VDbTestHooks.h"
#include "dbl/VDbValueCodec.h"

namespace {

V_PqLibrary g_pq{};
bool g_loaded = false;

std::mutex& LoadMutex() {
  static std::mutex mutex;
  return mutex;
}

// Fills pq from the library handle; false, naming the first missing function, when one is absent.
bool Resolve(void* handle, V_PqLibrary& pq, std::string& missing) {
  bool ok = true;
  // After the first miss, ok is false and later calls store null without a lookup, so missing
  // keeps the first absent name.
  auto take = [&](auto& slot, const char* name) {
    void* f = ok ? ::dlsym(handle, name) : nullptr;
    if (f == nullptr && ok) {
      ok = false;
      missing = name;
    }
    // dlsym gives a plain void*, so the cast hides a wrong name from the compiler: each string
    // below must name the function its field is declared with.
    slot = reinterpret_cast<std::remove_reference_t<decltype(slot)>>(f);
  };
  take(pq.clear, "PQclear");
  take(pq.cmdTuples, "PQcmdTuples");
  take(pq.connectdbParams, "PQconnectdbParams");
  take(pq.conninfoFree, "PQconninfoFree");
  take(pq.conninfoParse, "PQconninfoParse");
  take(pq.describePrepared, "PQdescribePrepared");
  take(pq.errorMessage, "PQerrorMessage");
  take(pq.exec, "PQexec");
  take(pq.execPrepared, "PQexecPrepared");
  take(pq.finish, "PQfinish");
  take(pq.fname, "PQfname");
  take(pq.freemem, "PQfreemem");
  take(pq.ftype, "PQftype");
  take(pq.getisnull, "PQgetisnull");
  take(pq.getlength, "PQgetlength");
  take(pq.getvalue, "PQgetvalue");
  take(pq.nfields, "PQnfields");
  take(pq.nparams, "PQnparams");
  take(pq.ntuples, "PQntuples");
  take(pq.paramtype, "PQparamtype");
  take(pq.prepare, "PQprepare");
  take(pq.reset, "PQreset");
  take(pq.resultErrorField, "PQresultErrorField");
  take(pq.resultErrorMessage, "PQresultErrorMessage");
  take(pq.resultStatus, "PQresultStatus");
  take(pq.setNoticeProcessor, "PQsetNoticeProcessor");
  take(pq.status, "PQstatus");
  take(pq.transactionStatus, "PQtransactionStatus");
  take(pq.unescapeBytea, "PQunescapeBytea");
  return ok;
}

}  // namespace

const V_PqLibrary* V_LoadPqLibrary(V_Error& error) {
  std::lock_guard<std::mutex> lock(LoadMutex());
  const std::string wanted = V_DbTestHooks::GetPqLibraryName();
  // A library name from the test hooks skips both this shortcut and the process's own symbols, so
  // that library is opened even after an earlier load.
  if (g_loaded && wanted.empty()) return &g_pq;
  if (wanted.empty()) {
    // A process that links libpq itself (or loaded it before) has its functions already: taken as
    // they are, without opening the library once more.
    V_PqLibrary pq{};
    std::string missing;
    if (Resolve(RTLD_DEFAULT, pq, missing)) {
      g_pq = pq;
      g_loaded = true;
      return &g_pq;
    }
  }
  std::vector<std::string> candidates;
  if (!wanted.empty()) {
    candidates.push_back(wanted);
  } else {
    candidates.push_back(ORVAN_LIBPQ_SONAME);
    candidates.push_back(std::string(ORVAN_LIBPQ_DIR) + "/" + ORVAN_LIBPQ_SONAME);
  }
  std::string reasons;
  for (const std::string& name : candidates) {
    // RTLD_NOW makes a library with unresolvable symbols fail here instead of at a later call;
    // RTLD_LOCAL keeps its symbols out of later global lookups.
    void* handle = ::dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
      const char* why = ::dlerror();
      // Reasons of several failed candidates are joined as "first; second" for the final error.
      reasons += (reasons.empty() ? "" : "; ") + std::string(why != nullptr ? why : name.c_str());
      continue;
    }
    V_PqLibrary pq{};
    std::string missing;
    if (!Resolve(handle, pq, missing)) {
      reasons += (reasons.empty() ? "" : "; ") + name + " has no function " + missing;
      ::dlclose(handle);
      continue;
    }
    if (!g_loaded) g_pq = pq;  // a library loaded once stays the one in use
    g_loaded = true;
    return &g_pq;  // never closed: connections may live until the process ends
  }
  error.AddTailError(L"The PostgreSQL client library (libpq, " + V_DbValueCodec::FromUtf8(ORVAN_LIBPQ_SONAME) +
                         L") could not be loaded, so no PostgreSQL database can be opened; install it (Debian: "
                         L"libpq5). " +
                         V_DbValueCodec::FromUtf8(reasons),
                     DBL_ERR_NOT_OPEN);
  return nullptr;
}

const V_PqLibrary& V_Pq() { return g_pq; }

// V_GlasBOServiceHelper: the per-class bodies of the generic services, written once as templates
// over the business-object class T and instantiated for every class of the class registry:
//
//   FindBOByKid<T>   the stored object of T with a kid (services 24 and 25 change it)
//   GetBO<T>         service 21: the stored object by "kid", or by "kurzbez" for the kid-or-short-name
//                    group, answered as "bo"
//   FindBO<T>        service 22: the stored object that matches an example, answered as "bo"
//   GetBOList<T>, GetBOListOhneLieferant<T>
//                    service 19: the class's list, narrowed by class name and supplier, from the list
//                    cache or the workspace, optionally only the selected kids, as "liste"
//
// Every "bo" is the object's full export (no exchange context), except the list entries, which are
// short (no "archiv") unless "alldata" is true or a selection is given. Objects found by the
// workspace stay the workspace's; lists loaded through the cache are the cache's; an uncached list
// is deleted before the body returns. None of the bodies writes into the caller's error: failures
// answer "b_ret" false alone.
//
// Lookups are deterministic: probes and examples carry the class's default sort column, so that of
// several matching rows the first by that column, then by kid, is answered.
#pragma once

#include <memory>
#include <type_traits>

#include "dbl/IStorable.h"
#include "dbl/IStorableSequenz.h"
#include "dbl/IWorkSpace.h"
#include "fnd/VError.h"
#include "fnd/VExchange.h"
#include "fnd/VId.h"
#include "fnd/VKidArray.h"
#include "fnd/VLStringW.h"
#include "service/VGlasBOListenHelper.h"
#include "service/VGlasBoClassRegistry.h"

class V_GlasBOServiceHelper {
 public:
  V_GlasBOServiceHelper() = default;
  virtual ~V_GlasBOServiceHelper();

  // The stored object of T with this kid: read again from the database with reload true, else the
  // workspace's own when it holds it. Null for an invalid kid, when there is none, or for an object
  // of another class.
  template <class T>
  static T* FindBOByKid(const V_ID& kid, IWorkSpace* workspace, bool reload) {
    if (workspace == nullptr || !kid.IsValid()) return nullptr;
    T probe;
    probe.SetKid(kid);
    IStorable* found = reload ? workspace->FindAndReload(&probe) : workspace->Find(&probe);
    return dynamic_cast<T*>(found);
  }

  // Service 21 for T: "bo" and "b_ret" true, or "b_ret" false. A valid Kid "kid" is the key; without
  // one, for the kid-or-short-name group, a non-empty String "kurzbez". Without a key nothing is
  // looked up. The object is read again from the database on every request.
  template <class T>
  static bool GetBO(const V_ExchangeItemClass* request, V_ExchangeItemClass* reply, IWorkSpace* workspace,
                    V_Error* error, V_GlasBoKeyGroup keyGroup) {
    T probe;
    bool ready = false;
    const V_ID kid = RequestKid(request);
    if (kid.IsValid()) {
      probe.SetKid(kid);
      ready = true;
    } else if (keyGroup == V_GlasBoKeyGroup::KidOrKurzBez) {
      const V_LStringW kurzBez = RequestKurzBez(request, error);
      if (!kurzBez.IsEmpty()) {
        probe.SetKurzBez(kurzBez);
        SetSortColumn(probe, true);
        ready = true;
      }
    }
    T* found = nullptr;
    if (ready && workspace != nullptr) found = dynamic_cast<T*>(workspace->FindAndReload(&probe));
    return AnswerObject(found, reply);
  }

  // Service 22 for T: takes the probe over (null when the request's "bo" could not be read), looks it
  // up without reloading and answers the match as "bo".
  template <class T>
  static bool FindBO(T* probe, V_ExchangeItemClass* reply, IWorkSpace* workspace, V_Error* /*error*/) {
    std::unique_ptr<T> owned(probe);
    T* found = nullptr;
    if (owned != nullptr && workspace != nullptr) found = dynamic_cast<T*>(workspace->Find(owned.get()));
    return AnswerObject(found, reply);
  }

  // Service 27 after its statement is made: at most count rows of the statement's short names and
  // kids as "liste", each "bo" holding the String "kurzbez" and then the Kid "kid", and "b_ret" true;
  // "b_ret" false when the statement selects no row.
  static bool FillGlasKurzBezListe(const V_SqlStatement& statement, V_ExchangeItemClass* reply,
                                   IWorkSpace* workspace, int count);

  // Service 19 for a class with the supplier and "uncached" options.
  template <class T>
  static bool GetBOList(const V_ExchangeItemClass* request, V_ExchangeItemClass* reply, V_GlasBOListenHelper* cache,
                        IWorkSpace* workspace, bool setSortColumn, bool ascending, int fetchSize) {
    return LoadList<T>(request, reply, cache, workspace, setSortColumn, ascending, fetchSize, true);
  }

  // Service 19 for a class without them: the list always goes through the cache.
  template <class T>
  static bool GetBOListOhneLieferant(const V_ExchangeItemClass* request, V_ExchangeItemClass* reply,
                                     V_GlasBOListenHelper* cache, IWorkSpace* workspace, bool setSortColumn,
                                     bool ascending, int fetchSize) {
    return LoadList<T>(request, reply, cache, workspace, setSortColumn, ascending, fetchSize, false);
  }

  // What a list request asks for (the request values of service 19).
  struct ListRequest {
    V_LStringW className;       // "classname", empty when absent
    V_ID supplier;              // "id_lieferant", invalid when absent
    bool fullExport = false;    // "alldata", or a selection
    bool uncached = false;      // "uncached"
    bool hasSelection = false;  // "selected" present
    V_Kid_Array selection{true};
  };
  static ListRequest ReadListRequest(const V_ExchangeItemClass* request, bool withSupplierOptions);

 private:
  template <class T>
  static void SetSortColumn(T& object, bool ascending) {
    if constexpr (requires(T & t) { t.SetDefaultSortColumn(ascending); }) object.SetDefaultSortColumn(ascending);
  }

  template <class T>
  static bool IsListOf(const IStorableSequenz* list) {
    return dynamic_cast<const typename T::Liste*>(list) != nullptr;
  }

  template <class T>
  static bool LoadList(const V_ExchangeItemClass* request, V_ExchangeItemClass* reply, V_GlasBOListenHelper* cache,
                       IWorkSpace* workspace, bool setSortColumn, bool ascending, int fetchSize,
                       bool withSupplierOptions) {
    T example;
    ListRequest asked = ReadListRequest(request, withSupplierOptions);
    V_LStringW className;
    if (!asked.className.IsEmpty() && example.NeedClassName()) {
      example.SetClassName(asked.className);
      className = asked.className;
    }
    if (asked.supplier.IsValid()) example.SetIdLieferant(asked.supplier);
    const V_LStringW extraKey = V_GlasBOListenHelper::MakeListKey(className, asked.supplier);
    if (setSortColumn) SetSortColumn(example, ascending);
    return AnswerList(asked, example, &IsListOf<T>, V_LStringW(T::TableName()), extraKey, reply, cache, workspace,
                      fetchSize, sizeof(T));
  }

  // The kid of the request's "kid" when it is a present, non-null Kid; else an invalid one.
  static V_ID RequestKid(const V_ExchangeItemClass* request);
  // The request's "kurzbez" when it is a present, non-null String; else empty.
  static V_LStringW RequestKurzBez(const V_ExchangeItemClass* request, V_Error* error);
  // Writes found as "bo" and "b_ret" true, or "b_ret" false for no object or one that fails to export.
  static bool AnswerObject(const IStorable* found, V_ExchangeItemClass* reply);
  // Gets the list (cache or workspace), writes "liste" and "b_ret"; always answers true. objectSize is
  // the size of one element of the list.
  static bool AnswerList(const ListRequest& asked, IStorable& example, bool (*isList)(const IStorableSequenz*),
                         const V_LStringW& tableName, const V_LStringW& extraKey, V_ExchangeItemClass* reply,
                         V_GlasBOListenHelper* cache, IWorkSpace* workspace, int fetchSize, std::size_t objectSize);
};

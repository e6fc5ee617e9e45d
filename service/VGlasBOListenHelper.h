// V_GlasBOListenHelper: the list cache of the generic services, and the writer of the table time
// stamps (GLAS_TABLETIMESTAMP) that tell it whether a kept list is still current.
//
// The cache keeps complete business-object lists read from the database, per key: the table name,
// or the table name, "|" and an extra key (class name, supplier, filter values). Two families of
// keys are kept apart, so that a list loaded for one service is never answered to the other:
// the lists of service 19 (V_GlasBoListKind::ServiceList) and those of the paged services 45 and 46
// (V_GlasBoListKind::PagedList): one entry per table and list key suffix, tagged with the request key
// it was loaded for (every value its statement reads; see supply/VGlasQueryListCache.h).
//
// Validity: a kept list is answered exactly while the time-stamp row of its table still holds the
// stamp (the storable modification date) that was read, with GetTableStamp, before the list was
// read. Every write of the row moves that stamp by at least 1 ms, so any change committed since,
// from any process on any clock, makes the list stale; a list read right after a burst of writes is
// valid at once. Without a time-stamp row a list is never valid.
//
// Invariants and ownership:
// - The cache owns every list stored in it (a stored list may be null). AddListe deletes a different
//   list stored before under the same key; RemoveListe deletes and forgets one entry; callers never
//   delete a list they got from GetListe.
// - A stale entry is deleted by the GetListe that finds it stale.
// - Beside a list the cache may keep its exchange form ("liste", short or full export), made once from
//   that list and added to each reply as a shared child (copied by a holder that changes it, so a
//   reply answered once is O(1)); it is forgotten with its list.
// - The query workspace is a copy of the caller's workspace, made on first demand and owned here.
//   Reset keeps it; ReleaseQueryWorkSpace deletes it, and the next GetQueryWorkSpace makes a fresh
//   copy of the workspace then given. Service 15 does both before the database is closed, so that no
//   copy outlives its database.
// - Single-threaded: used from the thread that calls the services, unlocked.
#pragma once

#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "dbl/IStorableSequenz.h"
#include "fnd/IObject.h"
#include "fnd/VDateTime.h"
#include "fnd/VError.h"
#include "fnd/VExchange.h"
#include "fnd/VId.h"
#include "fnd/VKeyValueListMap.h"
#include "fnd/VLStringW.h"
#include "supply/VGlasQueryListCache.h"

class IWorkSpace;

enum class V_GlasBoListKind { ServiceList, PagedList };

class V_GlasBOListenHelper : public IObject, public V_GlasQueryListCache {
 public:
  V_GlasBOListenHelper();
  ~V_GlasBOListenHelper() override;
  V_GlasBOListenHelper(const V_GlasBOListenHelper&) = delete;
  V_GlasBOListenHelper& operator=(const V_GlasBOListenHelper&) = delete;
  V_LStringW ClassName() const override { return L"V_GlasBOListenHelper"; }

  // The kept list of the key while it is valid (it may be a null list), else null; a stale entry is
  // deleted. The list stays the cache's.
  IStorableSequenz* GetListe(const V_LStringW& tableName, const V_LStringW& extraKey, IWorkSpace* workspace,
                             V_GlasBoListKind kind = V_GlasBoListKind::ServiceList);
  // Keeps list (may be null) under the key with the table's stamp, read with GetTableStamp before the
  // list was read. The cache owns the list from here; a different list kept before under the key is
  // deleted.
  void AddListe(const V_LStringW& tableName, const V_LStringW& extraKey, IStorableSequenz* list,
                const V_DateTime& tableStamp, V_GlasBoListKind kind = V_GlasBoListKind::ServiceList);
  // Adds the kept exchange form of the key's list in the short or full export to reply, shared: the
  // reply's holder gets its own copy of whatever it changes (see VExchange.h), so the kept form and
  // the reply stay apart. False (reply unchanged) when no form is kept. Ask only after GetListe
  // answered the list as valid.
  bool ShareExport(const V_LStringW& tableName, const V_LStringW& extraKey, bool fullExport,
                   V_ExchangeItemClass* reply, V_GlasBoListKind kind = V_GlasBoListKind::ServiceList) const;
  // Keeps the exchange form made from the key's kept list, shared with the reply that holds it (an
  // item of several holders is copied by the one that changes it; the last holder deletes it).
  void AddExport(const V_LStringW& tableName, const V_LStringW& extraKey, bool fullExport,
                 V_ExchangeItemSequence* liste, V_GlasBoListKind kind = V_GlasBoListKind::ServiceList);
  // Deletes the list of the key and forgets the key; false when there was none.
  bool RemoveListe(const V_LStringW& tableName, const V_LStringW& extraKey,
                   V_GlasBoListKind kind = V_GlasBoListKind::ServiceList);
  // Whether the entry of the joined key may still be answered (see the rule above).
  bool IsListValid(const V_LStringW& tableName, const V_LStringW& key, IWorkSpace* workspace,
                   V_GlasBoListKind kind = V_GlasBoListKind::ServiceList);

  // The paged entries of services 45 and 46 (see V_GlasQueryListCache): the paged family, one entry
  // per name and suffix, tagged with its request key.
  IStorableSequenz* GetPagedListe(const V_LStringW& name, const V_LStringW& suffix, const V_LStringW* requestKey,
                                  IWorkSpace* workspace) override;
  void AddPagedListe(const V_LStringW& name, const V_LStringW& suffix, const V_LStringW& requestKey,
                     IStorableSequenz* list, const V_DateTime& stamp) override;
  bool RemovePagedListe(const V_LStringW& name, const V_LStringW& suffix) override;
  V_DateTime ReadTableStamp(const V_LStringW& name, IWorkSpace* workspace) override {
    return GetTableStamp(name, workspace);
  }

  // The cache's copy of the workspace, made from workspace when there is none.
  IWorkSpace* GetQueryWorkSpace(IWorkSpace* workspace) override;
  // Deletes the query workspace (the next GetQueryWorkSpace makes a new copy).
  void ReleaseQueryWorkSpace();
  bool HasQueryWorkSpace() const { return m_queryWorkSpace != nullptr; }

  // Deletes every kept list and forgets every key; the query workspace stays.
  void Reset();
  // The number of keys kept, of one family.
  int GetCount(V_GlasBoListKind kind = V_GlasBoListKind::ServiceList) const;

  // Records changeTime as the last change of the table inside the transaction open on workspace:
  // the table's time-stamp row (inserted with a new kid when there is none) gets the later of
  // changeTime and its stored table time + 1 ms as its table time, and its stamp moves as on every
  // write. One statement; a failure leaves the transaction open, for the caller to commit the rest.
  static bool RecordTableChange(const V_LStringW& tableName, const V_DateTime& changeTime, IWorkSpace* workspace);
  // The same in a transaction of its own on workspace. True when the row was written and committed.
  static bool UpdateTableTimeStamp(const V_LStringW& tableName, const V_DateTime& changeTime, IWorkSpace* workspace);
  // The same, for callers that pass an error: it is not used (the workspace reports into the active
  // error handler).
  static bool UpdateTableTimeStamp(const V_LStringW& tableName, const V_DateTime& changeTime, V_Error* error,
                                   IWorkSpace* workspace);

  // The stamp of the table's time-stamp row as stored now, invalid when there is none: what a list
  // read next is kept with.
  static V_DateTime GetTableStamp(const V_LStringW& tableName, IWorkSpace* workspace);
  // The joined key: the table name, or the table name, "|" and the extra key.
  static V_LStringW MakeKey(const V_LStringW& tableName, const V_LStringW& extraKey);
  // The extra key of a list of service 19: empty when neither class name nor supplier narrows the
  // list, else both parts, each with its length in front, so that different requests never share a
  // key.
  static V_LStringW MakeListKey(const V_LStringW& className, const V_ID& supplier);
  // The extra key of a paged list: the class name and every filter (name and value) in the given
  // order, each part with its length in front, so that different filters never give the same key.
  static V_LStringW MakeFilterKey(const V_LStringW& className,
                                  const std::vector<std::pair<V_LStringW, V_LStringW>>& filters);

 private:
  struct Entries {
    V_KeyValueList_Map<V_LStringW, IStorableSequenz*> lists;  // owned lists (may be null)
    V_KeyValueList_Map<V_LStringW, V_DateTime> stamps;        // the table's stamp read before each list
    // The exchange forms of kept lists: [0] short export, [1] full export.
    std::unordered_map<V_LStringW, V_ExchangeItemRef> exports[2];
    // The request key each paged entry was loaded for.
    std::unordered_map<V_LStringW, V_LStringW> requestKeys;

    void Forget(const V_LStringW& key) {
      for (auto& forms : exports) forms.erase(key);
      requestKeys.erase(key);
    }
  };
  Entries& EntriesOf(V_GlasBoListKind kind) { return m_entries[kind == V_GlasBoListKind::ServiceList ? 0 : 1]; }
  const Entries& EntriesOf(V_GlasBoListKind kind) const {
    return m_entries[kind == V_GlasBoListKind::ServiceList ? 0 : 1];
  }

  Entries m_entries[2];                    // [0] service 19, [1] services 45 and 46
  IWorkSpace* m_queryWorkSpace = nullptr;  // owned; null until first demanded
};

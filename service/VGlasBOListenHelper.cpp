/*
 * Keeps loaded lists in two separate sets of maps and decides at each lookup, by reading the
 * table's time-stamp row again, whether a list may still be answered. A caller takes the stamp
 * with GetTableStamp, then loads the list, then hands both to AddListe; a later GetListe compares
 * that stamp with the row. Lists, stamps, export forms and request keys share one joined key, so
 * replacing or dropping a list also drops what was made from it. The static writers at the end
 * move the row that these comparisons read.
 */
#include "service/VGlasBOListenHelper.h"

#include <memory>

#include "bo/system/VGlasBoTableTimeStamp.h"
#include "dbl/IWorkSpace.h"
#include "dbl/VLockList.h"
#include "dbl/VWorkSpace.h"

namespace {

constexpr std::size_t kInitialSize = 10;

// The time-stamp row of the table, read again from the database; null when there is none.
V_GlasBO_TableTimeStamp* FindTimeStampRow(const V_LStringW& tableName, IWorkSpace* workspace) {
  V_GlasBO_TableTimeStamp example;
  example.SetChangedTableName(tableName);
  // The cast gives null both for no row and for an object of another class, so callers need just
  // one test.
  return dynamic_cast<V_GlasBO_TableTimeStamp*>(workspace->FindAndReload(&example));
}

}  // namespace

V_GlasBOListenHelper::V_GlasBOListenHelper() {
  for (Entries& entries : m_entries) {
    // The flags differ because this map deletes the lists it lets go, while the stamps are plain
    // values.
    entries.lists.InitHashTable(kInitialSize, true);
    entries.stamps.InitHashTable(kInitialSize, false);
  }
}

V_GlasBOListenHelper::~V_GlasBOListenHelper() {
  // Reset leaves the query workspace alone, so it needs its own release.
  Reset();
  ReleaseQueryWorkSpace();
}

V_LStringW V_GlasBOListenHelper::MakeKey(const V_LStringW& tableName, const V_LStringW& extraKey) {
  if (extraKey.IsEmpty()) return tableName;
  return tableName + L"|" + extraKey;
}

V_LStringW V_GlasBOListenHelper::MakeFilterKey(const V_LStringW& className,
                                               const std::vector<std::pair<V_LStringW, V_LStringW>>& filters) {
  std::wstring key;
  auto append = [&key](const V_LStringW& part) {
    // Class name "AB" with the filter "x" = "12" gives "2:AB;1:x=2:12". The length tells where a
    // part ends, so a ";" or "=" inside a value can't pass for a separator.
    key += std::to_wstring(part.GetLength());
    key += L':';
    key += part.view();
  };
  append(className);
  for (const auto& [name, value] : filters) {
    key += L';';
    append(name);
    key += L'=';
    append(value);
  }
  return V_LStringW(std::move(key));
}

V_LStringW V_GlasBOListenHelper::MakeListKey(const V_LStringW& className, const V_ID& supplier) {
  if (className.IsEmpty() && !supplier.IsValid()) return V_LStringW();
  // An invalid supplier counts as an empty value: class name "AB" alone gives
  // "2:AB;12:id_lieferant=0:".
  return MakeFilterKey(className, {{L"id_lieferant", supplier.IsValid() ? supplier.ToString() : V_LStringW()}});
}

V_DateTime V_GlasBOListenHelper::GetTableStamp(const V_LStringW& tableName, IWorkSpace* workspace) {
  const V_GlasBO_TableTimeStamp* row = workspace != nullptr ? FindTimeStampRow(tableName, workspace) : nullptr;
  // A list kept with the invalid stamp is never answered, since IsListValid refuses such stamps.
  return row != nullptr ? row->GetTimestamp() : V_DateTime();
}

IStorableSequenz* V_GlasBOListenHelper::GetListe(const V_LStringW& tableName, const V_LStringW& extraKey,
                                                 IWorkSpace* workspace, V_GlasBoListKind kind) {
  Entries& entries = EntriesOf(kind);
  const V_LStringW key = MakeKey(tableName, extraKey);
  // This points at the map's slot, so an absent key and a kept null list differ here, though both
  // reach the caller as null.
  IStorableSequenz** stored = entries.lists.pFindValueAt(key);
  if (stored == nullptr) return nullptr;
  if (IsListValid(tableName, key, workspace, kind)) return *stored;
  entries.lists.RemoveKeyAt(key);  // deletes the stale list
  entries.stamps.RemoveKeyAt(key);
  entries.Forget(key);
  return nullptr;
}

bool V_GlasBOListenHelper::ShareExport(const V_LStringW& tableName, const V_LStringW& extraKey, bool fullExport,
                                       V_ExchangeItemClass* reply, V_GlasBoListKind kind) const {
  if (reply == nullptr) return false;
  const auto& forms = EntriesOf(kind).exports[fullExport ? 1 : 0];
  const auto found = forms.find(MakeKey(tableName, extraKey));
  if (found == forms.end()) return false;
  reply->AddShared(found->second);  // the counts of the holders keep the form apart from the reply
  return true;
}

void V_GlasBOListenHelper::AddExport(const V_LStringW& tableName, const V_LStringW& extraKey, bool fullExport,
                                     V_ExchangeItemSequence* liste, V_GlasBoListKind kind) {
  if (liste == nullptr) return;
  // Held before the checks below, so that the early return lets go of the form instead of leaving
  // it without a holder.
  V_ExchangeItemRef held(liste);  // the cache's hold; the last holder deletes the form
  Entries& entries = EntriesOf(kind);
  const V_LStringW key = MakeKey(tableName, extraKey);
  if (entries.lists.pFindValueAt(key) == nullptr) return;  // no kept list to belong to
  entries.exports[fullExport ? 1 : 0].insert_or_assign(key, std::move(held));
}

void V_GlasBOListenHelper::AddListe(const V_LStringW& tableName, const V_LStringW& extraKey, IStorableSequenz* list,
                                    const V_DateTime& tableStamp, V_GlasBoListKind kind) {
  Entries& entries = EntriesOf(kind);
  const V_LStringW key = MakeKey(tableName, extraKey);
  // Storing the same list again keeps it and renews its stamp; its export forms are dropped all
  // the same.
  entries.lists.SetValueAt(key, list);  // deletes a different list kept before
  entries.stamps.SetValueAt(key, tableStamp);
  entries.Forget(key);  // made from the list kept before
}

bool V_GlasBOListenHelper::RemoveListe(const V_LStringW& tableName, const V_LStringW& extraKey, V_GlasBoListKind kind) {
  Entries& entries = EntriesOf(kind);
  const V_LStringW key = MakeKey(tableName, extraKey);
  entries.stamps.RemoveKeyAt(key);
  entries.Forget(key);
  return entries.lists.RemoveKeyAt(key);
}

IStorableSequenz* V_GlasBOListenHelper::GetPagedListe(const V_LStringW& name, const V_LStringW& suffix,
                                                      const V_LStringW* requestKey, IWorkSpace* workspace) {
  // The validity check comes first, so a stale entry is deleted whatever request key is asked for.
  // A valid list tagged with another key stays kept but is answered as null; a null requestKey
  // accepts any tag.
  IStorableSequenz* list = GetListe(name, suffix, workspace, V_GlasBoListKind::PagedList);
  if (list == nullptr || requestKey == nullptr) return list;
  const Entries& entries = EntriesOf(V_GlasBoListKind::PagedList);
  const auto kept = entries.requestKeys.find(MakeKey(name, suffix));
  return kept != entries.requestKeys.end() && kept->second == *requestKey ? list : nullptr;
}

void V_GlasBOListenHelper::AddPagedListe(const V_LStringW& name, const V_LStringW& suffix,
                                         const V_LStringW& requestKey, IStorableSequenz* list,
                                         const V_DateTime& stamp) {
  AddListe(name, suffix, list, stamp, V_GlasBoListKind::PagedList);
  // Must follow AddListe, which forgets the request key: a tag set earlier would be erased, and no
  // request key would match the entry.
  EntriesOf(V_GlasBoListKind::PagedList).requestKeys.insert_or_assign(MakeKey(name, suffix), requestKey);
}

bool V_GlasBOListenHelper::RemovePagedListe(const V_LStringW& name, const V_LStringW& suffix) {
  return RemoveListe(name, suffix, V_GlasBoListKind::PagedList);
}

bool V_GlasBOListenHelper::IsListValid(const V_LStringW& tableName, const V_LStringW& key, IWorkSpace* workspace,
                                       V_GlasBoListKind kind) {
  if (workspace == nullptr) return false;
  const V_GlasBO_TableTimeStamp* row = FindTimeStampRow(tableName, workspace);
  if (row == nullptr) return false;
  const V_DateTime* stamp = EntriesOf(kind).stamps.pFindValueAt(key);
  if (stamp == nullptr || !stamp->IsValid()) return false;
  // Tests equality, not order: with a kept stamp ending in .000, a row now at .001 makes the list
  // stale, and so would an earlier time.
  return row->GetTimestamp() == *stamp;
}

IWorkSpace* V_GlasBOListenHelper::GetQueryWorkSpace(IWorkSpace* workspace) {
  // The first workspace given decides the copy; later calls get that same copy, even with null or
  // another workspace, until it is released.
  if (m_queryWorkSpace == nullptr && workspace != nullptr) m_queryWorkSpace = workspace->CreateCopy();
  return m_queryWorkSpace;
}

void V_GlasBOListenHelper::ReleaseQueryWorkSpace() {
  IWorkSpace* copy = m_queryWorkSpace;
  // Cleared before the disconnect, so that the member never points at a workspace being torn down.
  m_queryWorkSpace = nullptr;
  if (copy != nullptr) {
    copy->DisConnect();
    delete copy;
  }
}

void V_GlasBOListenHelper::Reset() {
  for (Entries& entries : m_entries) {
    entries.lists.RemoveAll();  // deletes every kept list
    entries.stamps.RemoveAll();
    for (auto& forms : entries.exports) forms.clear();
    entries.requestKeys.clear();
  }
}

int V_GlasBOListenHelper::GetCount(V_GlasBoListKind kind) const { return EntriesOf(kind).lists.GetCount(); }

bool V_GlasBOListenHelper::RecordTableChange(const V_LStringW& tableName, const V_DateTime& changeTime,
                                             IWorkSpace* workspace) {
  return V_GlasBO_TableTimeStamp::RecordTableChange(tableName, changeTime, workspace);
}

bool V_GlasBOListenHelper::UpdateTableTimeStamp(const V_LStringW& tableName, const V_DateTime& changeTime,
                                                IWorkSpace* workspace) {
  if (workspace == nullptr || !workspace->Begin(V_LockList())) return false;
  // RecordTableChange leaves the transaction open when it fails, so it has to be ended here.
  if (!RecordTableChange(tableName, changeTime, workspace)) {
    workspace->Rollback();
    return false;
  }
  return workspace->Commit();
}

bool V_GlasBOListenHelper::UpdateTableTimeStamp(const V_LStringW& tableName, const V_DateTime& changeTime,
                                                V_Error* /*error*/, IWorkSpace* workspace) {
  // Three arguments select the overload above, so this is no recursion.
  return UpdateTableTimeStamp(tableName, changeTime, workspace);
}

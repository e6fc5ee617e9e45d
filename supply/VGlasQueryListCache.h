// V_GlasQueryListCache: the list cache as the query helpers of the paged services 45 and 46 see it.
// The generic services' list cache implements it; the helpers reach it only through this interface.
//
// A paged entry is kept under a table or view name and a list key suffix (the class name, the
// searches' fixed "_OUERY", or none), apart from the lists of service 19, and is tagged with the
// request key it was loaded for: every value its statement builder reads. One entry per name and
// suffix, so a host paging through one list with varying filters keeps one list, not one per filter.
//
// Ownership: a list handed to AddPagedListe is the cache's from then on (also a null list); callers
// never delete a list the cache answered. RemovePagedListe deletes the entry's list.
#pragma once

#include "dbl/IStorableSequenz.h"
#include "fnd/VDateTime.h"
#include "fnd/VLStringW.h"

class IWorkSpace;

class V_GlasQueryListCache {
 public:
  virtual ~V_GlasQueryListCache() = default;

  // The entry's list while it is valid (its table's stamp row still holds the stamp it was kept
  // with) and, when requestKey is given, kept for that very key; else null. A stale entry is deleted;
  // an entry of another request key stays until replaced.
  virtual IStorableSequenz* GetPagedListe(const V_LStringW& name, const V_LStringW& suffix,
                                          const V_LStringW* requestKey, IWorkSpace* workspace) = 0;
  // Keeps list (may be null) for the request key with the stamp read before the list was loaded; a
  // list kept before under name and suffix is deleted.
  virtual void AddPagedListe(const V_LStringW& name, const V_LStringW& suffix, const V_LStringW& requestKey,
                             IStorableSequenz* list, const V_DateTime& stamp) = 0;
  // Deletes the entry's list and forgets the entry; false when there was none.
  virtual bool RemovePagedListe(const V_LStringW& name, const V_LStringW& suffix) = 0;
  // The stamp of the table's time-stamp row as stored now (invalid without a row).
  virtual V_DateTime ReadTableStamp(const V_LStringW& name, IWorkSpace* workspace) = 0;
  // The cache's own copy of the workspace, made from workspace on first demand.
  virtual IWorkSpace* GetQueryWorkSpace(IWorkSpace* workspace) = 0;
};

// The query helpers of the paged list service 45 and the search service 46: glasses, products, the
// product overview, the standard-product overview and the two glass-mapping overviews.
//
// Eight operations on four classes, all one algorithm (VGlasRunQuery) driven by a table of members
// (kGlasQueryMembers): the row class, the name of the kept list, its suffix, the workspace that runs
// the statement, the count handed to SQLFind, the statement builder and the request values that
// builder reads. For one request:
//   - the page ends: "startidx" and "endidx" (Int32; absent, null or mistyped count as 0) below 0
//     become 0, the smaller is the first row, the larger the end; both are cut to the list's length;
//     a start at or past the list's end with an end of 0 answers the empty page at the list's end;
//     "complete" true answers every row;
//   - the list: the one kept for the member's name and suffix when it is still valid and was loaded
//     for the same request key (every value the builder reads, or the whole "bo" of a search); else
//     the statement is run and its whole result kept. "reload" always runs the statement. A search
//     without "bo" pages the table's last kept search; with "reload" it drops that result and adds
//     nothing;
//   - the reply: "anzahl" (rows of the whole list), "startidx", "endidx", "liste" (one "bo" per row
//     of the page, short export) and "b_ret" true, in this order; "b_ret" false alone when no list
//     could be loaded. Nothing is added without a workspace or without a statement (the operation
//     answers false; the service then says "b_ret" false).
//
// Validity: the stamp of the table's time-stamp row is read before the statement runs, and the list
// stays valid while the row holds that stamp; views have no stamp row, so their lists are read on
// every request. The lists over the four views are loaded through the cache's query workspace, the
// glass and product lists through the helper's workspace.
//
// Ownership: a helper never deletes a list the cache answered; a reload replaces or removes the
// cache's entry. A result of another list type than the member's is deleted. Only the rows of the
// page are exported.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "fnd/IObject.h"
#include "fnd/VError.h"
#include "fnd/VExchange.h"
#include "fnd/VLStringW.h"
#include "supply/VGlasQueryListCache.h"
#include "supply/VGlasSqlCommandFactory.h"

class IStorable;
class IWorkSpace;

// How the builder reads a request value that belongs to the request key.
enum class V_GlasQueryValue {
  Text,           // String, empty by default
  Int32,          // Int32, 0 by default
  Bool,           // Bool, false by default
  BoolTrue,       // Bool, true by default (the required "direction" with its preset)
  Kid,            // Kid, invalid by default
};

struct V_GlasQueryKey {
  const wchar_t* name;
  V_GlasQueryValue kind;
};

struct V_GlasQueryMember {
  const wchar_t* operation;                         // "Class::Operation"
  IStorable* (*makeProbe)(IWorkSpace* workspace);   // a row of the member's class
  bool (*isList)(const IStorableSequenz* list);     // of the member's list class
  const wchar_t* fixedSuffix;                       // the suffix, unless the class name is
  bool suffixIsClassName;                           // "classname" is the suffix
  bool onQueryWorkSpace;                            // the statement runs on the cache's workspace
  int count;                                        // handed to SQLFind
  V_SqlStatement (V_GlasSqlCommandFactory::*build)(const V_ExchangeItemClass* request, V_Error* error);
  bool readsBo;                                     // a search: the whole "bo" belongs to the key
  std::span<const V_GlasQueryKey> keys;             // the request values the builder reads
};

enum class V_GlasQueryOperation {
  GlasListePaged,
  QueryGlasListe,
  ProduktListe,
  QueryProdukte,
  QueryProduktUebersicht,
  StandardProduktListePaged,
  StandardglasUebersichtPaged,
  SonderglasUebersichtPaged,
};

// The member of an operation.
const V_GlasQueryMember& VGlasQueryMemberOf(V_GlasQueryOperation operation);

// The one algorithm (see above). False when nothing was added to the reply.
bool VGlasRunQuery(const V_GlasQueryMember& member, IWorkSpace* workspace, const V_ExchangeItemClass* request,
                   V_ExchangeItemClass* reply, V_GlasQueryListCache* cache, V_Error* error);

// The request key of the member for the request: its suffix is not in it.
V_LStringW VGlasQueryRequestKey(const V_GlasQueryMember& member, const V_ExchangeItemClass* request);

// The operation that serves the service (45 or 46) for the class number, or null when there is none.
// Makes the helper class with the workspace, runs the operation and ends the helper.
using V_GlasQueryCall = bool (*)(IWorkSpace* workspace, V_ExchangeItemClass* request, V_ExchangeItemClass* reply,
                                 V_GlasQueryListCache* cache, V_Error* error);
V_GlasQueryCall VGlasFindQueryCall(int service, int classNr);
// The class numbers that have a route of the service, in the routes' order.
std::vector<int> VGlasQueryClassNumbers(int service);

// Test seam: when set, a row whose export it refuses is exported as a failed export.
struct V_GlasQuerySeams {
  static void SetExportVeto(std::function<bool(const IStorable& row)> veto);
  static bool ExportVetoed(const IStorable& row);
};

class V_GlasGlasQueryHelper : public IObject {
 public:
  explicit V_GlasGlasQueryHelper(IWorkSpace* workspace) : m_workspace(workspace) {}
  ~V_GlasGlasQueryHelper() override;
  V_LStringW ClassName() const override { return L"V_GlasGlasQueryHelper"; }

  bool GetGlasListePaged(V_ExchangeItemClass* request, V_ExchangeItemClass* reply, V_GlasQueryListCache* cache,
                         V_Error* error);  // 45, class 13
  bool QueryGlasListe(V_ExchangeItemClass* request, V_ExchangeItemClass* reply, V_GlasQueryListCache* cache,
                      V_Error* error);  // 46, class 13

 private:
  IWorkSpace* m_workspace;  // not owned
};

class V_GlasProduktQueryHelper : public IObject {
 public:
  explicit V_GlasProduktQueryHelper(IWorkSpace* workspace) : m_workspace(workspace) {}
  ~V_GlasProduktQueryHelper() override;
  V_LStringW ClassName() const override { return L"V_GlasProduktQueryHelper"; }

  bool GetProduktListe(V_ExchangeItemClass* request, V_ExchangeItemClass* reply, V_GlasQueryListCache* cache,
                       V_Error* error);  // 45, class 20
  bool QueryProdukte(V_ExchangeItemClass* request, V_ExchangeItemClass* reply, V_GlasQueryListCache* cache,
                     V_Error* error);  // 46, class 20
  bool QueryProduktUebersicht(V_ExchangeItemClass* request, V_ExchangeItemClass* reply,
                              V_GlasQueryListCache* cache, V_Error* error);  // 46, class 21

 private:
  IWorkSpace* m_workspace;  // not owned
};

class V_GlasStandardProduktQueryHelper : public IObject {
 public:
  explicit V_GlasStandardProduktQueryHelper(IWorkSpace* workspace) : m_workspace(workspace) {}
  ~V_GlasStandardProduktQueryHelper() override;
  V_LStringW ClassName() const override { return L"V_GlasStandardProduktQueryHelper"; }

  bool GetListePaged(V_ExchangeItemClass* request, V_ExchangeItemClass* reply, V_GlasQueryListCache* cache,
                     V_Error* error);  // 45, class 22

 private:
  IWorkSpace* m_workspace;  // not owned
};

class V_GlasMappingQueryHelper : public IObject {
 public:
  explicit V_GlasMappingQueryHelper(IWorkSpace* workspace) : m_workspace(workspace) {}
  ~V_GlasMappingQueryHelper() override;
  V_LStringW ClassName() const override { return L"V_GlasMappingQueryHelper"; }

  bool GetStandardglasUebersichtPaged(V_ExchangeItemClass* request, V_ExchangeItemClass* reply,
                                      V_GlasQueryListCache* cache, V_Error* error);  // 45, class 26
  bool GetSonderglasUebersichtPaged(V_ExchangeItemClass* request, V_ExchangeItemClass* reply,
                                    V_GlasQueryListCache* cache, V_Error* error);  // 45, class 27

 private:
  IWorkSpace* m_workspace;  // not owned
};

// Helpers of the paged-list tests: glasses stored through the generic services, a workspace that
// records the statements it runs (its copies too, so the cache's query workspace is counted), and
// readers of a page reply.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "../service/BoServiceTestSupport.h"
#include "dbl/IDataBase.h"
#include "dbl/IWorkSpace.h"
#include "service/VGlasBOListenHelper.h"
#include "supply/VGlasQueryHelper.h"

namespace paged_test {

using namespace bo_test;

// Forwards every call to the real workspace and counts the statements run (SQLFind and
// DynamicSQLFind) into a counter shared with its copies. Optionally throws from SQLFind, answers a
// list of another class instead of the real one, or runs something between a statement and its answer.
class RecordingWorkspace : public IWorkSpace {
 public:
  RecordingWorkspace(IWorkSpace* inner, std::shared_ptr<int> statements, bool ownsInner = false)
      : m_inner(inner), m_owned(ownsInner ? inner : nullptr), m_statements(std::move(statements)) {}
  explicit RecordingWorkspace(IWorkSpace* inner) : RecordingWorkspace(inner, std::make_shared<int>(0)) {}

  IStorable* Find(IStorable* example) override { return m_inner->Find(example); }
  IStorable* FindAndReload(IStorable* example) override { return m_inner->FindAndReload(example); }
  IStorableSequenz* MultiFind(IStorable* example, int fetchSize, bool flag) override {
    return m_inner->MultiFind(example, fetchSize, flag);
  }
  IStorableSequenz* SQLFind(IStorable* example, const V_SqlStatement& statement, int fetchSize, bool flag) override {
    ++*m_statements;
    if (throwOnStatement) throw std::runtime_error("statement failed");
    if (answerInstead) return answerInstead();
    IStorableSequenz* list = m_inner->SQLFind(example, statement, fetchSize, flag);
    if (afterStatement) afterStatement();
    return list;
  }
  V_DynamicDataObjectSequence* DynamicSQLFind(const V_SqlStatement& statement, int fetchSize) override {
    ++*m_statements;
    return m_inner->DynamicSQLFind(statement, fetchSize);
  }
  bool Begin(const V_LockList& locks) override { return m_inner->Begin(locks); }
  IStorable* Insert(IStorable* object) override { return m_inner->Insert(object); }
  bool Update(IStorable* object) override { return m_inner->Update(object); }
  bool Delete(IStorable* object) override { return m_inner->Delete(object); }
  bool Commit() override { return m_inner->Commit(); }
  bool Rollback() override { return m_inner->Rollback(); }
  bool IsInTransaction() const override { return m_inner->IsInTransaction(); }
  bool Reload(IStorable* object) override { return m_inner->Reload(object); }
  IWorkSpace* CreateCopy() override { return new RecordingWorkspace(m_inner->CreateCopy(), m_statements, true); }
  void SetCurUser(const V_ID& user) override { m_inner->SetCurUser(user); }
  const V_ID& GetCurUser() const override { return m_inner->GetCurUser(); }
  bool ConnectTo(IDataBase* database) override { return m_inner->ConnectTo(database); }
  void DisConnect() override { m_inner->DisConnect(); }
  bool IsConnected() const override { return m_inner->IsConnected(); }
  IDataBase* GetConnection() const override { return m_inner->GetConnection(); }

  int Statements() const { return *m_statements; }

  bool throwOnStatement = false;
  std::function<IStorableSequenz*()> answerInstead;
  std::function<void()> afterStatement;  // runs after the real statement, before its list is answered

 private:
  IWorkSpace* m_inner;
  std::unique_ptr<IWorkSpace> m_owned;
  std::shared_ptr<int> m_statements;
};

// A glass of the class, supplier and short name, with its pane positions and thickness list.
inline V_ExchangeItemClass* PagedGlassBo(const wchar_t* className, const V_ID& supplier, const std::wstring& kurzBez,
                                         bool aussen = true, bool mitte = false, bool innen = false,
                                         bool aktiv = true) {
  V_ExchangeItemClass* bo = GlassBo(className, supplier, kurzBez.c_str());
  bo->RemoveItem(L"aktiv");
  bo->AddValue(L"aktiv", X_Bool(aktiv));
  bo->AddValue(L"aussen", X_Bool(aussen));
  bo->AddValue(L"mitte", X_Bool(mitte));
  bo->AddValue(L"innen", X_Bool(innen));
  bo->AddValue(L"dickentext", X_String(V_LStringW(L"/4/6/")));
  return bo;
}

// The short name of the glass number i: "G000", "G001", ...
inline std::wstring GlassName(int i) {
  wchar_t name[16];
  std::swprintf(name, 16, L"G%03d", i);
  return name;
}

// An answer called directly on a helper operation.
struct DirectAnswer {
  bool answered = false;
  std::unique_ptr<V_ExchangeItemClass> reply = std::make_unique<V_ExchangeItemClass>(L"service_data");
  V_Error error;

  std::vector<std::wstring> Keys() const {
    std::vector<std::wstring> keys;
    for (int i = 0; i < reply->GetCount(); ++i) keys.push_back(std::wstring(reply->GetAt(i)->GetName().view()));
    return keys;
  }
  int Int(const wchar_t* key) const {
    const V_ExchangeValue* value = reply->GetItemValue(key);
    return value != nullptr ? value->GetInt32Value() : -1;
  }
  std::vector<std::wstring> Names() const {
    std::vector<std::wstring> names;
    const V_ExchangeItemSequence* liste = reply->GetItemSequence(L"liste");
    for (int i = 0; liste != nullptr && i < liste->GetCount(); ++i) {
      const V_ExchangeValue* name = liste->GetItemClassByIdx(i)->GetItemValue(L"kurzbez");
      names.push_back(name != nullptr ? std::wstring(name->GetStringValue().view()) : L"?");
    }
    return names;
  }
};

inline DirectAnswer RunDirect(V_GlasQueryOperation operation, IWorkSpace* workspace, const Request& request,
                              V_GlasQueryListCache* cache) {
  DirectAnswer answer;
  V_ErrorHandlerCookie cookie(&answer.error);
  answer.answered = VGlasRunQuery(VGlasQueryMemberOf(operation), workspace, request.get(), answer.reply.get(), cache,
                                  &answer.error);
  return answer;
}

// The names of glasses first .. end-1.
inline std::vector<std::wstring> GlassNames(int first, int end) {
  std::vector<std::wstring> names;
  for (int i = first; i < end; ++i) names.push_back(GlassName(i));
  return names;
}

}  // namespace paged_test

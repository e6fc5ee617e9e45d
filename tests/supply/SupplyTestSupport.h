// Helpers of the supply tests: a provider with a real database (BoServices: an SQLite file in a
// temporary folder, or a PostgreSQL database when ORVAN_TEST_PG names a server), the supply
// singletons made afresh for every test, change times written as the generic write services write
// them, and a workspace that counts the reads it passes on.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "../service/BoServiceTestSupport.h"
#include "dbl/IWorkSpace.h"
#include "panecore/VGlasArchive.h"
#include "service/VGlasBOListenHelper.h"
#include "bo/system/VGlasBoTableTimeStamp.h"
#include "supply/VGlasExternServiceAgent.h"
#include "supply/VGlasProduktServiceAgent.h"
#include "supply/VGlasResource.h"
#include "supply/VGlasServiceReloadAgent.h"
#include "supply/VGlasServiceSeams.h"

namespace supply_test {

using namespace bo_test;

// Forwards every call to the real workspace and counts the reads.
class CountingWorkspace : public IWorkSpace {
 public:
  explicit CountingWorkspace(IWorkSpace* inner) : m_inner(inner) {}
  IStorable* Find(IStorable* example) override {
    ++finds;
    if (throwOnRead) throw std::runtime_error("read failed");
    return m_inner->Find(example);
  }
  IStorable* FindAndReload(IStorable* example) override {
    ++reloads;
    if (throwOnRead) throw std::runtime_error("read failed");
    return m_inner->FindAndReload(example);
  }
  IStorableSequenz* MultiFind(IStorable* example, int fetchSize, bool flag) override {
    ++multiFinds;
    return m_inner->MultiFind(example, fetchSize, flag);
  }
  IStorableSequenz* SQLFind(IStorable* example, const V_SqlStatement& statement, int fetchSize, bool flag) override {
    ++sqlFinds;
    return m_inner->SQLFind(example, statement, fetchSize, flag);
  }
  V_DynamicDataObjectSequence* DynamicSQLFind(const V_SqlStatement& statement, int fetchSize) override {
    ++dynamicFinds;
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
  IWorkSpace* CreateCopy() override { return m_inner->CreateCopy(); }
  void SetCurUser(const V_ID& user) override { m_inner->SetCurUser(user); }
  const V_ID& GetCurUser() const override { return m_inner->GetCurUser(); }
  bool ConnectTo(IDataBase* database) override { return m_inner->ConnectTo(database); }
  void DisConnect() override { m_inner->DisConnect(); }
  bool IsConnected() const override { return m_inner->IsConnected(); }
  IDataBase* GetConnection() const override { return m_inner->GetConnection(); }

  void Clear() { finds = reloads = multiFinds = sqlFinds = dynamicFinds = 0; }
  int AllReads() const { return finds + reloads + multiFinds + sqlFinds + dynamicFinds; }

  bool throwOnRead = false;  // Find and FindAndReload throw
  int finds = 0;
  int reloads = 0;
  int multiFinds = 0;
  int sqlFinds = 0;
  int dynamicFinds = 0;

 private:
  IWorkSpace* m_inner;  // not owned
};

// A system base of the kind, active; with allows, an archive that says whether it allows the edge
// exchange (kinds that have the flag), else none.
template <class Kind>
V_ExchangeItemClass* BaseBo(const wchar_t* kurzBez, std::optional<bool> allows) {
  auto* bo = new V_ExchangeItemClass(L"bo");
  bo->AddValue(L"classname", X_String(Kind::GetClassNameDef()));
  bo->AddValue(L"key", X_String(kurzBez));
  bo->AddValue(L"kurzbez", X_String(kurzBez));
  bo->AddValue(L"langbez", X_String(V_LStringW(L"Basis ") + kurzBez));
  bo->AddValue(L"system", X_Bool(true));
  bo->AddValue(L"aktiv", X_Bool(true));
  if constexpr (requires(Kind k) { k.SetRandAustauschErlaubt(true); }) {
    if (allows) {
      Kind base;
      base.SetRandAustauschErlaubt(*allows);
      bo->AddValue(L"archiv", X_Blob(V_GlasArchive::ToArchive(base)));
    }
  }
  return bo;
}

inline void ReleaseSupplySingletons() {
  V_GlasServiceReloadAgent::ReleaseInstance(false);
  V_GlasExternServiceAgent::ReleaseInstance(false);
  V_GlasProduktServiceAgent::ReleaseInstance(false);
  V_GlasResource::ReleaseInstance(false);
}

class SupplyServices : public BoServices {
 protected:
  void SetUp() override {
    ReleaseSupplySingletons();
    BoServices::SetUp();
  }
  void TearDown() override {
    writer.reset();
    BoServices::TearDown();
    ReleaseSupplySingletons();
  }

  // Records a change of the table as the generic write services do, through a workspace of its own,
  // once the clock has passed every change time written before: the quick check compares change
  // times of the whole table, which a write of another table within the same millisecond would not
  // move.
  void Stamp(const wchar_t* table) {
    AwaitStampsInThePast();
    if (!writer) writer.reset(Workspace()->CreateCopy());
    ASSERT_TRUE(V_GlasBOListenHelper::UpdateTableTimeStamp(table, V_DateTime::GetActualDateTime(), writer.get()));
  }
  // The stored stamp of the table's time-stamp row as text, empty without a row.
  std::wstring StampText(const wchar_t* table) {
    std::unique_ptr<IWorkSpace> reader(Workspace()->CreateCopy());
    V_GlasBO_TableTimeStamp probe;
    probe.SetChangedTableName(table);
    auto* row = dynamic_cast<V_GlasBO_TableTimeStamp*>(reader->FindAndReload(&probe));
    return row != nullptr ? std::wstring(X_DateTime(row->GetTimestamp()).ToString().view()) : std::wstring();
  }
  // The class numbers whose change flag is true now.
  static std::set<int> Changed() {
    std::set<int> changed;
    for (int n = -1; n <= 40; ++n) {
      const X_Bool* flag = V_GlasServiceReloadAgent::Instance()->GetChangeFlag(n);
      if (flag != nullptr && V_GlasServiceReloadAgent::Instance()->IsTableChanged(n)) changed.insert(n);
    }
    return changed;
  }
  // The text of String "timestamp", empty when the reply has none.
  static std::wstring TimestampOf(const Answer& answer) {
    const V_ExchangeValue* value = answer.reply ? answer.reply->GetItemValue(L"timestamp") : nullptr;
    return value != nullptr ? std::wstring(value->GetStringValue().view()) : std::wstring();
  }
  static bool Flag(const Answer& answer, const wchar_t* key) {
    const V_ExchangeValue* value = answer.reply ? answer.reply->GetItemValue(key) : nullptr;
    return value != nullptr && value->GetDataType() == AT_Bool && value->GetBoolValue();
  }

  std::unique_ptr<IWorkSpace> writer;
};

}  // namespace supply_test

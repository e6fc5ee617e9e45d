// Helpers of the supplier-deletion tests: a supplier's rows of every class the deletion removes,
// stored through service 23 or, for large suppliers, in one workspace transaction; whether each of
// them is still stored; and the rows of GLAS_TABLETIMESTAMP.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../service/BoPriceItems.h"
#include "../service/BoServiceTestSupport.h"
#include "../service/ComponentBos3.h"
#include "bo/system/VGlasBoTableTimeStamp.h"
#include "dbl/IWorkSpace.h"
#include "dbl/VDbTestHooks.h"
#include "dbl/VLockList.h"
#include "fnd/VId.h"
#include "service/VGlasBoClassRegistry.h"
#include "supply/VGlasLieferantServiceAgent.h"

namespace deletion_test {

using namespace bo_test;

// Class numbers of the rows that hang on a product or a glass, and of two mappings the deletion
// never touches.
inline constexpr int kStandardProduktRow = 22;
inline constexpr int kStandardglasMapping = 26;
inline constexpr int kSonderglasMapping = 27;
inline constexpr int kAbstandhalterMapping = 28;
inline constexpr int kSprossenMapping = 29;

// The classes a supplier owns rows of, in the order the rows are stored (products and glasses first,
// so that their dependents can name them).
inline const std::vector<int> kSupplierClasses = {20, 13, 5, 11, 6, 14, 10, 9, 7, 4, 15, 16, 17, 31, 24, 12};

struct StoredRow {
  int classNr = 0;
  V_ID kid;
};

// A "bo" of the class with every value its table requires, named name; owner is the supplier, or the
// product or glass a dependent row hangs on.
inline V_ExchangeItemClass* RowItem(int classNr, const V_ID& owner, const std::wstring& name) {
  if (V_ExchangeItemClass* bo = ComponentBo3(classNr, owner, name.c_str())) return bo;
  if (V_ExchangeItemClass* bo = PriceBo(classNr, owner, name)) return bo;
  auto* bo = new V_ExchangeItemClass(L"bo");
  switch (classNr) {
    case kGlasProdukt: delete bo; return GlassProductBo(L"V_GlasProdukt", owner, name.c_str());
    case kGlas: delete bo; return GlassBo(L"V_GlasEinfachGlas", owner, name.c_str());
    case kBeschichtung: delete bo; return CoatingBo(owner, name.c_str());
    case kProduktRegel: delete bo; return RuleBo(L"RegelKlasse", owner, name.c_str());
    case kGasFuellung:
    case kSekundaerDichtung:
    case kAbstandshalter:
    case kInSprosse: delete bo; return ComponentBo(classNr, owner, name.c_str());
    case kStandardProduktRow:
      bo->AddValue(L"kurzbez", X_String(V_LStringW(name)));
      bo->AddValue(L"langbez", X_String(V_LStringW(L"Standardprodukt ") + name.c_str()));
      bo->AddValue(L"aktiv", X_Bool(true));
      bo->AddValue(L"id_produktgruppe", X_Id(V_ID(501)));
      bo->AddValue(L"id_produktvorlage", X_Id(owner));
      return bo;
    case kStandardglasMapping:
    case kSonderglasMapping: {
      const bool standard = classNr == kStandardglasMapping;
      bo->AddValue(L"glaspreisliste", X_String(V_LStringW(L"PL")));
      bo->AddValue(standard ? L"standardglas" : L"sonderglas", X_String(V_LStringW(name)));
      bo->AddValue(standard ? L"id_glasprodukt" : L"glas", X_Id(owner));
      if (standard) bo->AddValue(L"glasprodukt_changed", X_Bool(false));
      if (!standard) bo->AddValue(L"glasdicke", X_Double(4.0));
      return bo;
    }
    default: delete bo; return nullptr;
  }
}

// A spacer or glazing-bar mapping, numbered n.
inline V_ExchangeItemClass* MappingItem(int classNr, int n) {
  auto* bo = new V_ExchangeItemClass(L"bo");
  const bool bar = classNr == kSprossenMapping;
  bo->AddValue(bar ? L"sprossennummer" : L"randverbundprofil", X_Int32(n));
  bo->AddValue(bar ? L"id_sprosse" : L"id_abstandhalter", X_Id(V_ID(9000 + n)));
  if (bar) bo->AddValue(L"id_sprossenfarbe", X_Id(V_ID(9100 + n)));
  return bo;
}

class DeletionServices : public BoServices {
 protected:
  void SetUp() override {
    V_GlasLieferantServiceAgent::ReleaseInstance(false);
    BoServices::SetUp();
  }
  void TearDown() override {
    V_DbTestHooks::SetDeleteVeto(nullptr);
    V_DbTestHooks::SetCommitVeto(nullptr);
    BoServices::TearDown();
    V_GlasLieferantServiceAgent::ReleaseInstance(false);
  }

  // Stores one row through service 23.
  StoredRow Store(int classNr, const V_ID& owner, const std::wstring& name) {
    return StoredRow{classNr, Insert(classNr, RowItem(classNr, owner, name))};
  }

  // A supplier with `perClass` rows of every class it owns, a standard product and a standard-glass
  // mapping per product and a special-glass mapping per glass, all through service 23. The supplier
  // row comes first in the answer.
  std::vector<StoredRow> StoreSupplier(const std::wstring& tag, int perClass) {
    std::vector<StoredRow> rows{{kLieferant, Insert(kLieferant, SupplierBo(tag.c_str()))}};
    const V_ID supplier = rows.front().kid;
    for (int classNr : kSupplierClasses) {
      for (int i = 0; i < perClass; ++i) {
        const std::wstring name = tag + L"-" + std::to_wstring(classNr) + L"-" + std::to_wstring(i);
        const StoredRow row = Store(classNr, supplier, name);
        rows.push_back(row);
        if (classNr == kGlasProdukt) {
          rows.push_back(Store(kStandardProduktRow, row.kid, name + L"-STD"));
          rows.push_back(Store(kStandardglasMapping, row.kid, name + L"-MST"));
        } else if (classNr == kGlas) {
          rows.push_back(Store(kSonderglasMapping, row.kid, name + L"-MSO"));
        }
      }
    }
    return rows;
  }

  // Stores the items of the class in one transaction of the provider's workspace; answers the rows.
  std::vector<StoredRow> StoreInOneTransaction(int classNr, const std::vector<V_ExchangeItemClass*>& items) {
    std::vector<StoredRow> rows;
    const V_GlasBoClass* row = V_GlasBoClassRegistry::Find(classNr);
    EXPECT_NE(row, nullptr);
    IWorkSpace* ws = Workspace();
    V_Error error;
    V_ErrorHandlerCookie cookie(&error);
    EXPECT_TRUE(ws->Begin(V_LockList()));
    for (V_ExchangeItemClass* item : items) {
      std::unique_ptr<V_ExchangeItemClass> owned(item);
      const V_ID kid = V_KidFactory::GetNewKid();
      item->AddValue(L"kid", X_Id(kid));
      EXPECT_NE(ws->Insert(row->createFromExchangeItem(item, ws)), nullptr) << error.ToText().ToUtf8();
      rows.push_back(StoredRow{classNr, kid});
    }
    EXPECT_TRUE(ws->Commit()) << error.ToText().ToUtf8();
    return rows;
  }

  // Whether each row is stored, as a new workspace reads it.
  std::vector<bool> Present(const std::vector<StoredRow>& rows) {
    std::unique_ptr<IWorkSpace> reader(Workspace()->CreateCopy());
    std::vector<bool> present;
    for (const StoredRow& row : rows) {
      const V_GlasBoClass* c = V_GlasBoClassRegistry::Find(row.classNr);
      present.push_back(c != nullptr && c->findByKid(row.kid, reader.get(), true) != nullptr);
    }
    return present;
  }
  // How many of the rows are stored.
  int CountPresent(const std::vector<StoredRow>& rows) {
    int n = 0;
    for (bool p : Present(rows)) n += p ? 1 : 0;
    return n;
  }

  struct StampRow {
    std::int64_t tableTime = -1;  // ms, -1 when null
    std::int64_t stamp = -1;      // the row's modification date, ms
    bool operator==(const StampRow&) const = default;
  };
  // Every row of GLAS_TABLETIMESTAMP by table name.
  std::map<std::wstring, StampRow> Stamps() {
    std::unique_ptr<IWorkSpace> reader(Workspace()->CreateCopy());
    V_GlasBO_TableTimeStamp all;
    std::unique_ptr<IStorableSequenz> rows(reader->MultiFind(&all, 100, false));
    std::map<std::wstring, StampRow> stamps;
    for (int i = 0; rows && i < rows->GetAnzahl(); ++i) {
      auto* row = dynamic_cast<V_GlasBO_TableTimeStamp*>(rows->GetElement(i));
      if (row == nullptr) continue;
      StampRow s;
      if (!row->GetTableTime().IsNull()) s.tableTime = row->GetTableTime().Get().GetMilliseconds();
      s.stamp = row->GetTimestamp().GetMilliseconds();
      stamps[std::wstring(row->GetChangedTableName().ToKString().view())] = s;
    }
    return stamps;
  }

  // Service 28 for the supplier.
  Answer DeleteSupplier(const V_ID& supplier) { return Call(28, Request(kLieferant).Kid(supplier)); }
};

}  // namespace deletion_test

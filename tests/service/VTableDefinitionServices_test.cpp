// Services 17 and 18: the definitions handed to the database in their fixed order, and the archived
// table names. Every class exists, so both answer their full lists, written out here.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BoServiceTestSupport.h"
#include "dbl/IDataBase.h"
#include "fnd/VStringArray.h"
#include "service/VDataBaseServiceAgent.h"

namespace {

using namespace bo_test;

// The 36 definitions of service 17, in order.
const std::vector<std::wstring> kAllDefinitions = {
    L"GLAS_USER",
    L"GLAS_TABLETIMESTAMP",
    L"GLAS_LIEFERANT",
    L"GLAS_FARBBASIS",
    L"GLAS_KOMPONENTENBASIS",
    L"GLAS_GLAS",
    L"GLAS_GLASPRODUKT",
    L"GLAS_GLASUSERPRODUKT",
    L"GLAS_VERBUNDSTOFF",
    L"GLAS_BESCHICHTUNG",
    L"GLAS_GASFUELLUNG",
    L"GLAS_ABSTANDSHALTER",
    L"GLAS_SEKUNDAERDICHTUNG",
    L"GLAS_RABATTGRUPPE",
    L"GLAS_PREISGRUPPE",
    L"GLAS_GRUNDPREISERMITTLUNG",
    L"GLAS_LIEFERANTENEINSTELLUNGEN",
    L"GLAS_KANTENBEARBEITUNGEN",
    L"GLAS_RANDEINFAERBUNGEN",
    L"GLAS_GLASSTUFENVERBUND",
    L"GLAS_INSPROSSE",
    L"GLAS_USERZEITTABELLE",
    L"GLAS_USERZEITFILTER",
    L"GLAS_PRODUKTREGEL",
    L"GLAS_DRUCKTEXTAUFBAU",
    L"GLAS_MAPPING_STANDARDGLAS",
    L"GLAS_MAPPING_SONDERGLAS",
    L"GLAS_MAPPING_ABSTANDHALTER",
    L"GLAS_MAPPING_SPROSSE",
    L"GLAS_SONDERERLAUBNIS",
    L"GLAS_GLASPRODUKTUEBERSICHT",
    L"GLAS_STANDARDPRODUKTUEBERSICHT",
    L"GLAS_MAPPING_STANDARDGLASUEBERSICHT",
    L"GLAS_MAPPING_SONDERGLASUEBERSICHT",
    L"GLAS_MAPPING_PROFILFARBE",
    L"GLAS_SYSTEMEINSTELLUNG",
};

// The 32 table names of service 18, in order (the user-settings table follows them).
std::vector<std::wstring> AllTableNames() {
  // Takes the entries at index 0 to 28, that is up to and including GLAS_MAPPING_SPROSSE. The
  // count is tied to the list above, so a definition inserted before that point shifts the cut.
  std::vector<std::wstring> names(kAllDefinitions.begin(), kAllDefinitions.begin() + 29);
  // The last three are written out because their order differs: GLAS_MAPPING_PROFILFARBE comes
  // before GLAS_SONDERERLAUBNIS here, but after it in the definitions. The four names ending in
  // UEBERSICHT are left out, which gives 36 - 4 = 32.
  names.insert(names.end(), {L"GLAS_MAPPING_PROFILFARBE", L"GLAS_SONDERERLAUBNIS", L"GLAS_SYSTEMEINSTELLUNG"});
  return names;
}

// Forwards to a real database and records what is registered.
class RecordingDataBase : public IDataBase {
 public:
  // The real database must outlive this object, since every call goes through the pointer.
  explicit RecordingDataBase(IDataBase* real) : m_real(real) {}
  bool Open(const V_LStringW& n, const V_LStringW& a, const V_LStringW& p, bool c) override {
    return m_real->Open(n, a, p, c);
  }
  bool Close() override { return m_real->Close(); }
  bool IsOpen() const override { return m_real->IsOpen(); }
  V_LStringW GetConnectionName() const override { return m_real->GetConnectionName(); }
  bool RegisterDataContainerDef(V_DataContainerDef* def) override {
    // The name is copied before the definition is passed on, so the record doesn't depend on what
    // the real database does with the pointer. It is also kept when the registration then fails.
    registered.push_back(std::wstring(def->GetTableName().view()));
    return m_real->RegisterDataContainerDef(def);
  }
  const V_DataContainerDef* GetRegisteredDataContainerDef(const V_LStringW& t) const override {
    return m_real->GetRegisteredDataContainerDef(t);
  }
  bool ExecuteStatement(const V_SqlStatement& s, V_Error* e) override { return m_real->ExecuteStatement(s, e); }
  int GetTableVersion(const V_LStringW& t) override { return m_real->GetTableVersion(t); }
  bool SetTableVersion(const V_LStringW& t, int v) override { return m_real->SetTableVersion(t, v); }
  V_LStringW GetLanguage() const override { return m_real->GetLanguage(); }
  const V_SqlDialect& GetSqlDialect() const override { return m_real->GetSqlDialect(); }

  // Grows with each registration, duplicates included, and is emptied only by the test.
  std::vector<std::wstring> registered;

 private:
  IDataBase* m_real;  // not owned
};

class TableDefinitions : public BoServices {};

TEST_P(TableDefinitions, RegisterHandsEveryDefinitionOnceInItsOrder) {
  // The agent is called directly instead of through Call(), so that the recording database can be
  // put in place of the provider's own.
  RecordingDataBase recording(provider->DatabaseMember());
  IDataBase* database = &recording;
  IWorkSpace* workspace = Workspace();
  V_Error error;
  for (int round = 0; round < 2; ++round) {  // registering again is no failure
    SCOPED_TRACE(round);
    // Without this the second round would compare 72 names with 36.
    recording.registered.clear();
    Answer answer;
    // The reply comes back as a raw pointer, and the answer takes ownership of it. The error lives
    // outside the loop, so the check after it covers both rounds.
    answer.reply.reset(V_DataBaseServiceAgent::Instance()->RegisterContainerDefs(nullptr, error, database, workspace));
    EXPECT_TRUE(answer.Ok());
    EXPECT_EQ(answer.Keys(), std::vector<std::wstring>{L"b_ret"});
    EXPECT_EQ(recording.registered, kAllDefinitions);
    for (const std::wstring& name : recording.registered) {
      // Asks the real database, not the wrapper, so a name that was recorded but never arrived
      // there is noticed.
      EXPECT_NE(provider->DatabaseMember()->GetRegisteredDataContainerDef(name), nullptr) << name.c_str();
    }
  }
  EXPECT_TRUE(error.IsEmpty());
}

TEST_P(TableDefinitions, NameArchiveHoldsTheTablesInOrderAndNoView) {
  Answer answer = Call(18, Request());
  ASSERT_TRUE(answer.Ok());
  EXPECT_EQ(answer.Keys(), (std::vector<std::wstring>{L"b_ret", L"contdeflist"}));
  const V_ExchangeValue* blob = answer.reply->GetItemValue(L"contdeflist");
  ASSERT_NE(blob, nullptr);
  // The type is checked before the blob is dereferenced below; the asserts stop the test where
  // going on would read through a wrong value.
  ASSERT_EQ(blob->GetDataType(), AT_Blob);
  V_String_Array names;
  // The names travel as an archived string array, so they are unpacked and copied into plain
  // strings to be compared in order.
  ASSERT_TRUE(names.LoadFromArchive(*blob->GetBlobValue()));
  std::vector<std::wstring> got;
  for (const V_LStringW& name : names.Texts()) got.push_back(std::wstring(name.view()));
  // The 32 tables in order; the application framework's user-settings table has no definition in
  // this build, so nothing follows them.
  EXPECT_EQ(got, AllTableNames());
}

TEST_P(TableDefinitions, NameArchiveNeedsNoDatabase) {
  // After service 15 no database is open, which the error of service 17 below confirms.
  ASSERT_TRUE(Call(15, Request()).Ok());
  Answer answer = Call(18, Request());
  EXPECT_TRUE(answer.Ok());
  EXPECT_TRUE(answer.error.IsEmpty());
  // The counterpart under the same conditions: service 17 has to hand its definitions to a
  // database, so it fails with exactly one error text, while service 18 just succeeded.
  Answer registered = Call(17, Request());
  EXPECT_FALSE(registered.Ok());
  EXPECT_EQ(registered.ErrorTexts(), std::vector<std::wstring>{L"no database open"});
}

// Tests written with TEST_P run only when their suite is instantiated with parameters, so a new
// suite in this style needs such a line as well.
BO_ON_BOTH_BACKENDS(TableDefinitions);

}  // namespace

// The glass user: its table definition, a row round trip through the workspace, its archive form
// and its exchange form with the reader's failures.
#include "bo/user/VGlasUser.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "dbl/VDataBase.h"
#include "dbl/VWorkSpace.h"
#include "fnd/VExchange.h"

namespace {

namespace fs = std::filesystem;

V_ArchiveRef Bytes(std::vector<std::uint8_t> bytes) {
  return V_ArchiveRef(std::make_shared<V_Archive>(std::move(bytes)));
}

// A user with every value set.
std::unique_ptr<V_GlasUser> FullUser() {
  auto user = std::make_unique<V_GlasUser>(V_ID(4711), L"MUE", L"Maria M\u00fcller", L"de", L"en");
  user->SetResourceUsage(200);
  user->SetModInfoVersion(-77);
  user->SetAccessRights(Bytes({1, 2, 3, 0, 255}));
  return user;
}

// The exchange form of a user, built value by value; `skip` leaves a key out, `replace` gives it
// another value.
V_ExchangeItemSequence* UserItem(const std::wstring& skip = L"", const std::wstring& replaceKey = L"",
                                 const X_DataType* replacement = nullptr) {
  auto* values = new V_ExchangeItemClass(L"service_data");
  values->AddVersionEntry(1);
  auto add = [&](const wchar_t* key, const X_DataType& value) {
    if (skip == key) return;
    if (replaceKey == key) {
      values->AddValue(key, *replacement);
      return;
    }
    values->AddValue(key, value);
  };
  add(L"id", X_Id(V_ID(9)));
  add(L"shortname", X_String(L"NEU"));
  add(L"longname", X_String(L"Neu Name"));
  add(L"helplanguage", X_String(L"fr"));
  add(L"resource_usage", X_Int16(std::int16_t{7}));
  add(L"modinfo_version", X_Int32(12));
  add(L"access_rights", X_Blob(Bytes({9, 8})));
  auto* sequence = new V_ExchangeItemSequence(L"technik_rights");
  sequence->AddItem(values);
  return sequence;
}

bool HasMissingKey(const V_Error& error, const wchar_t* key) {
  for (const V_ErrorEntry& e : error.Entries()) {
    if (e.Display().view().find(L"APF_ERR_MISSING_XVALUE") != std::wstring::npos &&
        e.Display().view().find(key) != std::wstring::npos)
      return true;
  }
  return false;
}

}  // namespace

TEST(GlasUserDefinition, ColumnsIndexAndVersion) {
  const V_DataContainerDef* def = V_GlasUser::GetStaticDataContainerDef();
  ASSERT_NE(def, nullptr);
  EXPECT_EQ(def->GetTableName(), L"GLAS_USER");
  EXPECT_EQ(def->GetOwnerName(), L"");
  EXPECT_EQ(def->GetVersionNumber(), 1);
  struct Column {
    const wchar_t* name;
    AT_DataType type;
    int width;
    bool nullable;
    bool key;
  };
  const Column golden[] = {
      {L"USX_ID", AT_Kid, 0, false, true},
      {L"USX_MODDATE", AT_DateTime, 0, false, false},
      {L"USX_MODUSER", AT_Kid, 0, false, false},
      {L"USX_USER", AT_String, 6, false, false},
      {L"USX_LONGNAME", AT_String, 100, false, false},
      {L"USX_GUILANGUAGECODE", AT_String, 2, false, false},
      {L"USX_HELPLANGUAGECODE", AT_String, 2, false, false},
      {L"USX_DATABLOB", AT_Blob, 0, true, false},
  };
  ASSERT_EQ(def->GetSize(), static_cast<int>(std::size(golden)));
  for (int i = 0; i < def->GetSize(); ++i) {
    const V_ColumnDef* col = def->GetColDef(i);
    EXPECT_EQ(col->GetColName(), golden[i].name) << i;
    EXPECT_EQ(col->GetType(), golden[i].type) << i;
    EXPECT_EQ(col->GetWidth(), golden[i].width) << i;
    EXPECT_EQ(col->AllowsNull(), golden[i].nullable) << i;
    EXPECT_EQ(col->IsPrimaryKey(), golden[i].key) << i;
  }
  ASSERT_EQ(def->GetIndizes().GetAnzahl(), 1);
  const V_IndexDef* index = def->GetIndizes().GetAt(0);
  EXPECT_EQ(index->GetIndexName(), L"USX_IDX_ON_USER");
  EXPECT_EQ(index->GetColName(), L"USX_USER");
  EXPECT_TRUE(index->IsUnique());
  EXPECT_TRUE(index->IsAscending());
  EXPECT_EQ(V_GlasUser::GetStaticDataContainerDef(), def) << "the map's one definition every time";
}

TEST(GlasUser, InitialValuesNamesAndClone) {
  V_GlasUser plain;
  EXPECT_EQ(plain.ClassName(), L"V_GlasUser");
  EXPECT_EQ(plain.LowerClassName(), L"v_glasuser");
  EXPECT_EQ(plain.GetTableName(), L"GLAS_USER");
  EXPECT_EQ(plain.GetResourceUsage(), 0);
  EXPECT_EQ(plain.GetModInfoVersion(), -1);
  V_GlasUser bound(V_ID(5), nullptr);
  EXPECT_EQ(bound.GetKid(), V_ID(5));
  EXPECT_EQ(bound.GetModInfoVersion(), 0) << "the kid and workspace constructor empties";

  std::unique_ptr<V_GlasUser> full = FullUser();
  std::unique_ptr<IStorable> clone(full->Clone(nullptr));
  auto* cloned = dynamic_cast<V_GlasUser*>(clone.get());
  ASSERT_NE(cloned, nullptr);
  EXPECT_FALSE(cloned->GetKid().IsValid()) << "a clone is a new, empty user";
  EXPECT_EQ(cloned->GetShortName(), L"");
  std::unique_ptr<IStorableSequenz> list(full->CloneList(nullptr));
  EXPECT_NE(dynamic_cast<V_GlasUserListe*>(list.get()), nullptr);
  EXPECT_EQ(list->GetMinMapSize(), IStorableSequenz(nullptr).GetMinMapSize());

  full->SetEmpty();
  EXPECT_EQ(full->GetKid(), V_ID(4711)) << "SetEmpty keeps the kid";
  EXPECT_EQ(full->GetShortName(), L"");
  EXPECT_EQ(full->GetResourceUsage(), 0);
  EXPECT_EQ(full->GetModInfoVersion(), 0);
  EXPECT_TRUE(full->GetAccessRights().IsNull());

  EXPECT_EQ(plain.GetPasswordHint(), L"nicht implementiert");
  EXPECT_FALSE(plain.CheckPassword(L"x"));

  V_GlasUser record;
  record.SetHelpLanguageCode(L"it");
  EXPECT_TRUE(record.SetUserData({L"AB", L"Anna B", L"", 9}));
  EXPECT_EQ(record.GetShortName(), L"AB");
  EXPECT_EQ(record.GetLongName(), L"Anna B");
  EXPECT_EQ(record.GetHelpLanguageCode(), L"it") << "an empty help language is not taken";
  EXPECT_EQ(record.GetResourceUsage(), 9);
}

TEST(GlasUser, RowRoundTripOnSqlite) {
  char pattern[] = "/tmp/orvan-user-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const fs::path folder = pattern;
  {
    V_Error error;
    V_ErrorHandlerCookie cookie(&error);
    V_DataBase db;
    ASSERT_TRUE(db.Open(L"users.db", V_LStringW::FromUtf8(folder.string()), L"", true)) << error.ToText().ToUtf8();
    ASSERT_TRUE(db.RegisterDataContainerDef(V_GlasUser::GetStaticDataContainerDef()));
    V_WorkSpace ws;
    ws.SetCurUser(V_ID(3));
    ASSERT_TRUE(ws.ConnectTo(&db));
    std::unique_ptr<V_GlasUser> user = FullUser();
    ASSERT_TRUE(ws.Begin(V_LockList()));
    ASSERT_NE(ws.Insert(user.release()), nullptr) << error.ToText().ToUtf8();
    ASSERT_TRUE(ws.Commit());

    std::unique_ptr<IWorkSpace> other(ws.CreateCopy());
    V_GlasUser example;
    example.SetShortName(L"MUE");
    auto* found = dynamic_cast<V_GlasUser*>(other->FindAndReload(&example));
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->GetKid(), V_ID(4711));
    EXPECT_EQ(found->GetLongName(), L"Maria M\u00fcller");
    EXPECT_EQ(found->GetGuiLanguageCode(), L"de");
    EXPECT_EQ(found->GetHelpLanguageCode(), L"en");
    ASSERT_FALSE(found->GetAccessRights().IsNull());
    EXPECT_EQ(found->GetAccessRights()->Bytes(), (std::vector<std::uint8_t>{1, 2, 3, 0, 255}));
    EXPECT_EQ(found->GetModUser(), V_ID(3));
    EXPECT_TRUE(found->GetTimestamp().IsValid());
    // Neither value is a column: the row's object keeps what it was made with.
    EXPECT_EQ(found->GetResourceUsage(), 0);
    EXPECT_EQ(found->GetModInfoVersion(), -1);

    // The short name is unique and at most 6 characters.
    ASSERT_TRUE(ws.Begin(V_LockList()));
    EXPECT_EQ(ws.Insert(new V_GlasUser(V_ID(4712), L"MUE", L"Zweite", L"de", L"de")), nullptr);
    ws.Rollback();
    ASSERT_TRUE(ws.Begin(V_LockList()));
    EXPECT_EQ(ws.Insert(new V_GlasUser(V_ID(4713), L"SIEBEN7", L"Lang", L"de", L"de")), nullptr);
    ws.Rollback();
    std::unique_ptr<IStorableSequenz> all(other->MultiFind(&example, 100, false));
    ASSERT_NE(all, nullptr);
    V_GlasUser any;
    std::unique_ptr<IStorableSequenz> every(other->MultiFind(&any, 100, false));
    ASSERT_NE(every, nullptr);
    EXPECT_EQ(every->GetAnzahl(), 1);
    EXPECT_NE(dynamic_cast<V_GlasUserListe*>(every.get()), nullptr);
  }
  std::error_code ec;
  fs::remove_all(folder, ec);
}

TEST(GlasUserArchive, RoundTripRestoresValuesNotStamps) {
  std::unique_ptr<V_GlasUser> user = FullUser();
  V_Archive archive;
  user->StoreToArchive(archive);
  EXPECT_EQ(archive.Bufsize(), user->ArchiveSize());

  V_GlasUser back;
  V_ArchiveReader reader(archive);
  ASSERT_TRUE(back.LoadFromArchive(reader));
  EXPECT_TRUE(reader.AtEnd());
  EXPECT_EQ(back.GetKid(), V_ID(4711));
  EXPECT_EQ(back.GetShortName(), L"MUE");
  EXPECT_EQ(back.GetLongName(), L"Maria M\u00fcller");
  EXPECT_EQ(back.GetGuiLanguageCode(), L"de");
  EXPECT_EQ(back.GetHelpLanguageCode(), L"en");
  EXPECT_EQ(back.GetResourceUsage(), 200);
  EXPECT_EQ(back.GetModInfoVersion(), -77);
  ASSERT_FALSE(back.GetAccessRights().IsNull());
  EXPECT_EQ(back.GetAccessRights()->Bytes(), (std::vector<std::uint8_t>{1, 2, 3, 0, 255}));
  EXPECT_FALSE(back.GetModUser().IsValid());
  EXPECT_FALSE(back.GetTimestamp().IsValid());

  // Without access rights.
  V_GlasUser none(V_ID(1), L"A", L"", L"", L"");
  V_Archive small;
  none.StoreToArchive(small);
  EXPECT_EQ(small.Bufsize(), none.ArchiveSize());
  V_GlasUser smallBack;
  V_ArchiveReader smallReader(small);
  ASSERT_TRUE(smallBack.LoadFromArchive(smallReader));
  EXPECT_TRUE(smallBack.GetAccessRights().IsNull());
}

TEST(GlasUserArchive, MalformedBytesAreRefusedAndChangeNothing) {
  std::unique_ptr<V_GlasUser> user = FullUser();
  V_Archive archive;
  user->StoreToArchive(archive);
  const std::vector<std::uint8_t>& bytes = archive.Bytes();
  for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
    V_GlasUser target(V_ID(1), L"KEEP", L"", L"", L"");
    V_ArchiveReader reader(bytes.data(), cut);
    EXPECT_FALSE(target.LoadFromArchive(reader)) << "cut at " << cut;
    EXPECT_EQ(target.GetShortName(), L"KEEP");
    EXPECT_EQ(target.GetKid(), V_ID(1));
  }
  std::mt19937 random(19);
  for (int round = 0; round < 200; ++round) {
    std::vector<std::uint8_t> noise(random() % 64);
    for (auto& b : noise) b = static_cast<std::uint8_t>(random());
    V_GlasUser target;
    V_ArchiveReader reader(noise.data(), noise.size());
    target.LoadFromArchive(reader);  // must neither crash nor over-read
  }
}

TEST(GlasUserExchange, FormKeysTypesAndVersion) {
  std::unique_ptr<V_GlasUser> user = FullUser();
  std::unique_ptr<V_ExchangeItemSequence> item(user->ToExchangeItem(nullptr));
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->GetName(), L"technik_rights");
  ASSERT_EQ(item->GetCount(), 1);
  const V_ExchangeItemClass* values = item->GetItemClassByIdx(0);
  ASSERT_NE(values, nullptr);
  EXPECT_EQ(values->GetName(), L"service_data");
  EXPECT_TRUE(values->HasVersionEntry());
  EXPECT_EQ(values->GetVersionEntry(), 1);
  const std::pair<const wchar_t*, AT_DataType> golden[] = {
      {L"id", AT_Kid},
      {L"shortname", AT_String},
      {L"longname", AT_String},
      {L"helplanguage", AT_String},
      {L"resource_usage", AT_Int16},
      {L"modinfo_version", AT_Int32},
      {L"access_rights", AT_Blob},
  };
  ASSERT_EQ(values->GetCount(), static_cast<int>(std::size(golden)));
  for (int i = 0; i < values->GetCount(); ++i) {
    const V_ExchangeValue* v = values->GetAt(i)->GetExchangeValue();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->GetName(), golden[i].first);
    EXPECT_EQ(v->GetDataType(), golden[i].second) << v->GetName().ToUtf8();
  }
  EXPECT_EQ(values->GetItemValue(L"resource_usage")->GetInt16Value(), 200);
  EXPECT_EQ(values->GetItemValue(L"id")->GetKidValue(), V_ID(4711));

  V_GlasUser plain;
  std::unique_ptr<V_ExchangeItemSequence> fresh(plain.ToExchangeItem(nullptr));
  EXPECT_EQ(fresh->GetItemClassByIdx(0)->GetItemValue(L"resource_usage")->GetInt16Value(), 0);
  EXPECT_EQ(fresh->GetItemClassByIdx(0)->GetItemValue(L"modinfo_version")->GetInt32Value(), -1);
  plain.SetEmpty();
  fresh.reset(plain.ToExchangeItem(nullptr));
  EXPECT_EQ(fresh->GetItemClassByIdx(0)->GetItemValue(L"modinfo_version")->GetInt32Value(), 0);

  // The reader takes back what the writer wrote, except the kid.
  V_GlasUser back(V_ID(1), L"", L"", L"", L"");
  V_Error error;
  ASSERT_TRUE(back.FromExchangeItem(item.get(), &error));
  EXPECT_EQ(back.GetKid(), V_ID(1));
  EXPECT_EQ(back.GetShortName(), L"MUE");
  EXPECT_EQ(back.GetResourceUsage(), 200);
  EXPECT_EQ(back.GetModInfoVersion(), -77);
  EXPECT_EQ(back.GetGuiLanguageCode(), L"") << "the GUI language is not exchanged";
}

TEST(GlasUserExchange, ReaderFailuresKeepWhatWasReadBefore) {
  const X_Int32 int32(5);
  const X_Int16 int16(std::int16_t{5});
  const X_String text(L"x");
  X_String nullText;
  X_Blob nullBlob;
  struct Case {
    const wchar_t* skip;
    const wchar_t* replaceKey;
    const X_DataType* replacement;
    bool ok;
    const wchar_t* missing;  // the key the error names
    int fieldsSet;           // 0 none, 1 short name, 2 + long name, 3 + help language, 4 + usage, 5 + version
  };
  const Case cases[] = {
      {L"shortname", L"", nullptr, false, L"shortname", 0},
      {L"", L"shortname", &nullText, false, L"shortname", 0},
      {L"", L"shortname", &int32, false, L"shortname", 0},
      {L"longname", L"", nullptr, true, nullptr, 6},
      {L"", L"longname", &int32, true, nullptr, 6},
      {L"helplanguage", L"", nullptr, false, L"helplanguage", 2},
      {L"resource_usage", L"", nullptr, false, L"resource_usage", 3},
      {L"", L"resource_usage", &int32, false, L"resource_usage", 3},
      {L"", L"modinfo_version", &int16, false, L"modinfo_version", 4},
      {L"modinfo_version", L"", nullptr, false, L"modinfo_version", 4},
      {L"", L"access_rights", &text, false, L"access_rights", 5},
      {L"", L"access_rights", &nullBlob, false, L"access_rights", 5},
      {L"id", L"", nullptr, true, nullptr, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::wstring(c.skip) + L"/" + c.replaceKey);
    std::unique_ptr<V_ExchangeItemSequence> item(UserItem(c.skip, c.replaceKey, c.replacement));
    V_GlasUser user(V_ID(2), L"OLD", L"Old", L"de", L"de");
    user.SetResourceUsage(1);
    user.SetModInfoVersion(1);
    V_Error error;
    EXPECT_EQ(user.FromExchangeItem(item.get(), &error), c.ok);
    if (c.missing != nullptr) {
      EXPECT_TRUE(HasMissingKey(error, c.missing)) << error.ToText().ToUtf8();
    }
    EXPECT_EQ(user.GetShortName(), c.fieldsSet >= 1 ? L"NEU" : L"OLD");
    const bool longNameAbsent = std::wstring(c.skip) == L"longname" || std::wstring(c.replaceKey) == L"longname";
    if (c.fieldsSet >= 2) {
      EXPECT_EQ(user.GetLongName(), longNameAbsent ? L"" : L"Neu Name");
    } else {
      EXPECT_EQ(user.GetLongName(), L"Old");
    }
    EXPECT_EQ(user.GetHelpLanguageCode(), c.fieldsSet >= 3 ? L"fr" : L"de");
    EXPECT_EQ(user.GetResourceUsage(), c.fieldsSet >= 4 ? 7 : 1);
    EXPECT_EQ(user.GetModInfoVersion(), c.fieldsSet >= 5 ? 12 : 1);
    EXPECT_EQ(user.GetAccessRights().IsNull(), c.fieldsSet < 6);
    EXPECT_EQ(user.GetGuiLanguageCode(), L"de");
  }
}

TEST(GlasUserExchange, ResourceUsageKeepsItsLowByteAndItemShapeIsChecked) {
  const std::pair<std::int16_t, int> usage[] = {{0, 0}, {255, 255}, {256, 0}, {300, 44}, {-1, 255}, {32767, 255}};
  for (const auto& [sent, kept] : usage) {
    const X_Int16 value(sent);
    std::unique_ptr<V_ExchangeItemSequence> item(UserItem(L"", L"resource_usage", &value));
    V_GlasUser user;
    V_Error error;
    ASSERT_TRUE(user.FromExchangeItem(item.get(), &error));
    EXPECT_EQ(user.GetResourceUsage(), kept) << sent;
  }

  V_GlasUser user(V_ID(2), L"OLD", L"", L"", L"");
  V_Error error;
  EXPECT_FALSE(user.FromExchangeItem(nullptr, &error));
  V_ExchangeItemSequence empty(L"technik_rights");
  EXPECT_FALSE(user.FromExchangeItem(&empty, &error));
  std::unique_ptr<V_ExchangeItemSequence> two(UserItem());
  two->AddItem(new V_ExchangeItemClass(L"service_data"));
  EXPECT_FALSE(user.FromExchangeItem(two.get(), &error));
  V_ExchangeItemSequence valueOnly(L"technik_rights");
  valueOnly.AddValue(L"shortname", X_String(L"X"));
  EXPECT_FALSE(user.FromExchangeItem(&valueOnly, &error));
  V_ExchangeItemClass notASequence(L"technik_rights");
  EXPECT_FALSE(user.FromExchangeItem(&notASequence, &error));
  EXPECT_TRUE(error.IsEmpty()) << "an item of the wrong shape is refused without a message";
  EXPECT_EQ(user.GetShortName(), L"OLD");

  // Another exchange version: read all the same.
  std::unique_ptr<V_ExchangeItemSequence> v2(UserItem());
  v2->GetItemClassByIdx(0)->AddVersionEntry(2);
  V_Error versionError;
  V_ErrorHandlerCookie cookie(&versionError);
  EXPECT_TRUE(user.FromExchangeItem(v2.get(), &error));
  EXPECT_EQ(user.GetShortName(), L"NEU");
}

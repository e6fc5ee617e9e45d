// The oldest database (OldestDatabase.h).
#include "OldestDatabase.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "dbl/DBL.h"
#include "dbl/VDbValueCodec.h"
#include "fnd/VArchive.h"
#include "fnd/VError.h"
#include "panecore/VGlasAbstandshalter.h"
#include "panecore/VGlasArchive.h"
#include "panecore/VGlasInSprosse.h"
#include "panecore/VGlasLieferantenEinstellungen.h"
#include "panecore/VGlasProduktgruppe.h"
#include "panecore/VGlasSekundaerDichtung.h"
#include "upgrade/VGlasUpgradeHistory.h"

namespace {

// Creates every glass table at the lowest version that has a definition, fills it with made-up
// rows, then adds two extra tables holding one row each. For each name in kTables,
// MakeOldestDatabase takes the definition from Oldest, registers it and hands it to Fill, which
// asks Special for each column's value after the first and falls back to Sample. All values follow
// from column and row, so the same row counts give the same content. The numbers inside the blobs
// and the fixed numbers in Special refer to each other and must change together.
constexpr int kNewestVersion = 20;  // above every table version the upgrade knows

// The order matters: a table's place sets its first kid, so GLAS_GLAS at place 4 starts at 1400. A
// name inserted in the middle shifts the kids of all tables after it.
const wchar_t* const kTables[] = {
    L"GLAS_ABSTANDSHALTER",        L"GLAS_BESCHICHTUNG",           L"GLAS_FARBBASIS",
    L"GLAS_GASFUELLUNG",           L"GLAS_GLAS",                   L"GLAS_GLASPRODUKT",
    L"GLAS_GLASUSERPRODUKT",       L"GLAS_GLASSTUFENVERBUND",      L"GLAS_USERZEITFILTER",
    L"GLAS_USERZEITTABELLE",       L"GLAS_GRUNDPREISERMITTLUNG",   L"GLAS_INSPROSSE",
    L"GLAS_KANTENBEARBEITUNGEN",   L"GLAS_KOMPONENTENBASIS",       L"GLAS_LIEFERANTENEINSTELLUNGEN",
    L"GLAS_LIEFERANT",             L"GLAS_MAPPING_ABSTANDHALTER",  L"GLAS_MAPPING_PROFILFARBE",
    L"GLAS_MAPPING_SONDERGLAS",    L"GLAS_MAPPING_SPROSSE",        L"GLAS_MAPPING_STANDARDGLAS",
    L"GLAS_PREISGRUPPE",           L"GLAS_PRODUKTREGEL",           L"GLAS_RABATTGRUPPE",
    L"GLAS_RANDEINFAERBUNGEN",     L"GLAS_SEKUNDAERDICHTUNG",      L"GLAS_VERBUNDSTOFF",
};

// The tables older databases hold beside the glass tables; nothing of the library reads them.
const wchar_t* const kOldTables[] = {
    L"CREATE TABLE  \"dbo\".\"GLAS_INNENLIEGENDESPROSSEN\"  (GIS_ID BIGINT NOT NULL PRIMARY KEY, "
    L"GIS_KURZBEZ VARCHAR(20) NOT NULL, GIS_BREITE DOUBLE PRECISION)",
    L"CREATE TABLE  \"dbo\".\"GLAS_SPROSSENFARBEN\"  (GSF_ID BIGINT NOT NULL PRIMARY KEY, "
    L"GSF_FARBTEXT VARCHAR(50) NOT NULL, GSF_FARBWERT INTEGER)",
};

std::string Utf8(const V_LStringW& text) { return V_DbValueCodec::ToUtf8(text); }

template <class T>
V_SqlValue ArchiveOf(const T& object) {
  return V_SqlValue::Blob(V_GlasArchive::ToArchive(object));
}

// The colour kids 11 and 12 are what GAH_IDABSTHALTERFARBBASIS in Special is matched to: rows hold
// 12, the second colour, except row 2, whose 99 is in no list.
V_SqlValue SpacerBlob() {
  V_GlasAbstandshalter bar;
  for (auto [kid, text] : {std::pair{11, L"Schwarz"}, std::pair{12, L"Grau"}}) {
    auto* farbe = bar.GetSZRFarbeListe().AddTail(new V_GlasSZRFarbe());
    farbe->SetKid(V_ID(kid));
    farbe->SetFarbText(text);
  }
  bar.GetPSIWertListe().AddTail(new V_GlasPSIWert(AT_MaterialArt_1, AT_ProduktAufbauArt_Zweifach, 0.04));
  bar.GetPSIWertListe().AddTail(new V_GlasPSIWert(AT_MaterialArt_2, AT_ProduktAufbauArt_Dreifach, 0.05));
  return ArchiveOf(bar);
}

V_SqlValue GlazingBarBlob() {
  V_GlasInSprosse bar;
  for (auto [kid, text] : {std::pair{21, L"Weiss"}, std::pair{22, L"Messing"}}) {
    auto* farbe = bar.GetInSprossenFarbeListe().AddTail(new V_GlasInSprossenFarbe());
    // The entry's own kid (121, 122) is kept apart from its colour id (21, 22).
    // GSP_IDSPROSSENFARBE holds 22, so it matches the second entry by colour id and none by kid.
    farbe->SetKid(V_ID(kid + 100));
    farbe->SetIDSprossenFarbe(V_ID(kid));
    farbe->SetFarbText(text);
  }
  return ArchiveOf(bar);
}

V_SqlValue SealBlob() {
  V_GlasSekundaerDichtung seal;
  auto* zuschlag = seal.GetDichtungZuschlagListe().AddTail(new V_GlasDichtungZuschlag());
  // Equal to the fixed GSD_IDSTANDARDZUSCHLAG, so that column points at this entry.
  zuschlag->SetKid(V_ID(31));
  zuschlag->SetKeyDichtungsAusf(L"PU");
  return ArchiveOf(seal);
}

V_SqlValue SettingsBlob() {
  V_GlasLieferantenEinstellungen settings;
  V_GlasProduktgruppe root(V_ID(1), L"Produkte");
  // Added before the tree is built from root, so that the tree is made from a complete group.
  root.AddChild(V_ID(2), L"Wärmeschutz");
  settings.SetProduktgruppenTree(V_GlasProduktgruppenTree(root));
  return ArchiveOf(settings);
}

// The values some columns need so that the data steps find what they read; every other column gets
// a value of its kind.
bool Special(const std::string& column, int row, V_SqlValue& value) {
  // Holds functions, not values, so a blob is built only when its column comes up.
  static const std::map<std::string, V_SqlValue (*)()> blobs = {
      {"GAH_BLOB", &SpacerBlob}, {"GSP_BLOB", &GlazingBarBlob}, {"GSD_BLOB", &SealBlob}, {"GLE_BLOB", &SettingsBlob}};
  if (auto blob = blobs.find(column); blob != blobs.end()) {
    value = blob->second();
    return true;
  }
  // Not static like the map above, because two of the values depend on row and would otherwise
  // keep those of the first call.
  const std::map<std::string, V_SqlValue> fixed = {
      {"GAH_IDABSTHALTERFARBBASIS", V_SqlValue::Integer(row == 2 ? 99 : 12)},
      {"GSP_IDSPROSSENFARBE", V_SqlValue::Integer(22)},
      {"GSD_IDSTANDARDZUSCHLAG", V_SqlValue::Integer(31)},
      {"GGP_CLASSNAME", V_SqlValue::TextUtf8("V_GlasProduktVorlage")},
      {"GGP_PRODUKTAUFBAUART", V_SqlValue::Integer(row + 2)},
  };
  if (auto f = fixed.find(column); f != fixed.end()) {
    value = f->second;
    return true;
  }
  return false;
}

V_SqlValue Sample(const V_ColumnDef& c, int column, int row) {
  // Column 3 in row 2 gives 32: the text "ghijklmn" (32 % 26 = 6, hence 'g'), the double 16.0 and,
  // in the default case, 1032.
  const int seed = column * 10 + row;
  switch (c.GetType()) {
    case AT_String: {
      // At most 8 characters, fewer in a narrower column; a width of 0 or less counts as no limit.
      const int width = c.GetWidth() > 0 ? std::min(c.GetWidth(), 8) : 8;
      std::string text;
      for (int k = 0; k < width; ++k) text += static_cast<char>('a' + (seed + k) % 26);
      return V_SqlValue::TextUtf8(text);
    }
    case AT_DateTime: return V_SqlValue::TextUtf8("2020-01-0" + std::to_string(row + 1) + " 08:00:00.000");
    case AT_Double: return V_SqlValue::Real(seed % 20 + 4.0);
    case AT_Bool: return V_SqlValue::Integer(row % 2);
    // A blob column without an entry in Special stays null where it may, and otherwise gets an
    // empty archive.
    case AT_Blob: return c.AllowsNull() ? V_SqlValue() : V_SqlValue::Blob(V_ArchiveRef(new V_Archive()));
    case AT_Int32:
    case AT_Int16: return V_SqlValue::Integer(row % 2);  // flags and kinds: 0 and 1
    default: return V_SqlValue::Integer(1000 + seed);
  }
}

// The oldest definition of the table the upgrade knows (the caller owns it).
V_DataContainerDef* Oldest(const wchar_t* table) {
  // Counts upwards, so the first version with a definition is the oldest; versions without one are
  // skipped.
  for (int version = 1; version <= kNewestVersion; ++version) {
    if (V_DataContainerDef* def = V_GlasUpgradeHistory::CreateDefinition(table, version)) return def;
  }
  return nullptr;
}

bool Fill(IDataBase& db, const V_DataContainerDef& def, std::int64_t firstKid, int rows) {
  for (int row = 0; row < rows; ++row) {
    V_LStringW columns;
    V_LStringW markers;
    V_SqlStatement insert;
    for (int i = 0; i < def.GetSize(); ++i) {
      const V_ColumnDef* c = def.GetColDef(i);
      V_SqlValue value;
      // The first column is taken as the key and never reaches Special or Sample.
      if (i == 0) {
        // Only row 0 of the supplier settings takes the user's own kid; row 1 goes on with
        // firstKid + 1, here 2401.
        const bool ownSettings = def.GetTableName() == L"GLAS_LIEFERANTENEINSTELLUNGEN" && row == 0;
        value = V_SqlValue::Integer(ownSettings ? V_GlasLieferantenEinstellungen::GetGlasLEAnwenderKid().GetValue()
                                                : firstKid + row);
      } else if (!Special(Utf8(c->GetColName()), row, value)) {
        value = Sample(*c, i, row);
      }
      // Value, column name and marker are added in the same pass, so marker ?n belongs to the nth
      // value.
      insert.AddValue(value);
      columns += (i > 0 ? L", " : L"") + c->GetColName();
      markers += (i > 0 ? L", ?" : L"?") + V_LStringW(std::to_wstring(i + 1).c_str());
    }
    insert.SetText(L"INSERT INTO  \"dbo\".\"" + def.GetTableName() + L"\"  (" + columns + L") VALUES (" + markers + L")");
    // Stops at the first failing insert; the rows before it are not taken back here.
    if (!db.ExecuteStatement(insert)) return false;
  }
  return true;
}

}  // namespace

bool orvan_oldest::MakeOldestDatabase(IDataBase& db, const std::function<int(const std::wstring&)>& rowsOf,
                                      const std::function<void(const std::wstring&, int)>& report) {
  std::int64_t kid = 1000;
  for (const wchar_t* table : kTables) {
    std::unique_ptr<V_DataContainerDef> def(Oldest(table));
    if (def == nullptr) {
      VGetActiveErrorHandler()->AddTailError(V_LStringW(L"No older layout of ") + table, 0);
      return false;
    }
    // Registering comes first because the inserts need the table. The definition stays owned by
    // this loop and is deleted at the end of each pass.
    if (!db.RegisterDataContainerDef(def.get()) || !Fill(db, *def, kid, rowsOf(table))) return false;
    report(table, def->GetVersionNumber());
    // Advances by 100 whatever the row count, so a table's kids don't depend on how many rows the
    // others have.
    kid += 100;
  }
  for (const wchar_t* create : kOldTables) {
    if (!db.ExecuteSQL(create)) return false;
  }
  // These two tables get their single row whatever rowsOf says, and report is not called for them.
  return db.ExecuteSQL(L"INSERT INTO  \"dbo\".\"GLAS_INNENLIEGENDESPROSSEN\"  (GIS_ID, GIS_KURZBEZ, GIS_BREITE) "
                       L"VALUES (1, 'INNEN8', 8.0)") &&
         db.ExecuteSQL(L"INSERT INTO  \"dbo\".\"GLAS_SPROSSENFARBEN\"  (GSF_ID, GSF_FARBTEXT, GSF_FARBWERT) "
                       L"VALUES (1, 'Weiss', 16777215)");
}

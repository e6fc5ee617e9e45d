// The database that the product and standard-product statements run on in the tests: a provider
// with a real database (an SQLite file in a temporary folder, or a PostgreSQL database when
// ORVAN_TEST_PG names a server), the product overview and standard-product overview views made from
// their classes' statements, and a small set of suppliers, glasses, gas fillings, spacers, products
// and standard products stored through the generic insert service, then given the values the
// statements filter on (nulls among them) by plain updates.
//
// The rows (every product of supplier LA unless said otherwise; "-" is null):
//
//   glasses  class code  thicknesses  colour  ornament  flags
//   G1       1           /4/6/        C1      -         waerme
//   G5       5           /8/10/       C2      -         sonne
//   G3       3           /4/          C1      O1        reinigend
//   G44      1           /44/         -       -         entspiegelt, verspiegelt
//
//   gas fillings F1 (gas-type base B1), F2 (B2); spacers A1 (spacer base S1), A2 (S2)
//
//   product  kind      aktiv  panes        cav.1  spacer  group  total  ug    g     flags             ws
//   P1       template  1      G1 G1        F1     A1      PG1    24.00  1.10  -     waerme verspiegelt -
//   P2       variant   1      G1 G5 G3     F2     A2      PG1    36.50  0.70  50.0  sonne schall       2
//                                                                                   durchwurf
//   P3       sandwich  0      G5           -      -       PG2     8.00  -     -     entspiegelt        -
//                                                                                   durchbruch
//   P4       template  1      G44 G3       F1     A2      PG1    24.50  -     60.0  waerme stufen      -
//                             (supplier LB)
//   P'5      template  1      G3           F2     A1      -       0.00  2.00  -     reinigend          -
//                                                                                   ueberkopf
//   further values: sc tl rl ra rw of P1 0.3 60 12 90 35, of P2 0.5 70 15 95 38, else null
//            long name "100% Glas_x"
//
//   standard product  template  group  aktiv  long name
//   S1                P1        PG1    1      Zeta
//   S2                P2        PG1    1      Alpha
//   S3                P3        PG1    1      Mitte
//   S4                P1        PG1    0      Beta
//   S5                P4        PG2    1      Omega
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../service/BoServiceTestSupport.h"
#include "bo/component/VGlasBoGlas.h"
#include "bo/product/VGlasBoGlasProdukt.h"
#include "bo/product/VGlasBoGlasProduktUebersicht.h"
#include "bo/product/VGlasBoGlasStandardProdukt.h"
#include "bo/product/VGlasBoGlasStandardProduktUebersicht.h"
#include "dbl/IDataBase.h"
#include "dbl/IStorableSequenz.h"
#include "dbl/VDataContainer.h"
#include "dbl/VDynamicDataObjectSequence.h"
#include "dbl/VSqlStatement.h"
#include "panecore/VGlasGlas.h"
#include "panecore/VGlasProdukt.h"

namespace produkt_test {

using namespace bo_test;

using Names = std::vector<std::wstring>;

class ProduktStatementFixture : public BoServices {
 protected:
  void SetUp() override {
    BoServices::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_TRUE(Sql(V_GlasBO_GlasProduktUebersicht::GetCreateViewSqlCommand(0)));
    ASSERT_TRUE(Sql(V_GlasBO_GlasStandardProduktUebersicht::GetCreateViewSqlCommand(0)));
    Fill();
  }

  // Runs a statement of the fixture on the provider's connection.
  bool Sql(const V_LStringW& text) {
    IDataBase* db = Workspace()->GetConnection();
    return db != nullptr && db->ExecuteSQL(text);
  }
  // Sets columns ("COL = value, ...") of the row of that kid.
  void Set(const wchar_t* table, const wchar_t* idColumn, const V_ID& kid, const std::wstring& assignments) {
    ASSERT_TRUE(Sql(V_LStringW(L"UPDATE \"dbo\".\"") + table + L"\" SET " + V_LStringW(assignments) + L" WHERE " +
                    idColumn + L" = " + kid.ToString()))
        << table << L" " << assignments;
  }
  static std::wstring Id(const V_ID& kid) { return std::wstring(kid.ToString().view()); }

  static V_LStringW GlasClass(int code) {
    switch (code) {
      case 1: return V_GlasEinfachGlas::GetClassNameDef();
      case 3: return V_GlasOrnamentGlas::GetClassNameDef();
      case 5: return V_GlasVerbundGlas::GetClassNameDef();
      default: return V_LStringW();
    }
  }

  void Fill() {
    la = Insert(kLieferant, SupplierBo(L"LA"));
    lb = Insert(kLieferant, SupplierBo(L"LB"));

    Glas(L"G1", 1, L"/4/6/", c1, V_ID(), L"GGL_WAERMESCHUTZ = 1");
    Glas(L"G5", 5, L"/8/10/", c2, V_ID(), L"GGL_SONNENSCHUTZ = 1");
    Glas(L"G3", 3, L"/4/", c1, o1, L"GGL_SREINIGEND = 1");
    Glas(L"G44", 1, L"/44/", V_ID(), V_ID(), L"GGL_ENTSPIEGELT = 1, GGL_VERSPIEGELT = 1");

    Component(kGasFuellung, L"F1", L"GLAS_GASFUELLUNG", L"GGF_ID", L"GGF_IDGASARTBASIS", b1);
    Component(kGasFuellung, L"F2", L"GLAS_GASFUELLUNG", L"GGF_ID", L"GGF_IDGASARTBASIS", b2);
    Component(kAbstandshalter, L"A1", L"GLAS_ABSTANDSHALTER", L"GAH_ID", L"GAH_IDABSTHALTERBASIS", s1);
    Component(kAbstandshalter, L"A2", L"GLAS_ABSTANDSHALTER", L"GAH_ID", L"GAH_IDABSTHALTERBASIS", s2);

    Produkt(L"P1", V_GlasProduktVorlage::GetClassNameDef(), la, 1, {L"G1", L"G1"}, L"F1", L"A1", pg1,
            L"GGP_GESAMTDICKE = 24.0, GGP_TECH_UG_WERT = 1.1, GGP_WAERMESCHUTZ = 1, GGP_VERSPIEGELT = 1, "
            L"GGP_TECH_SC_WERT = 0.3, GGP_TECH_TL_WERT = 60, GGP_TECH_RL_WERT = 12, GGP_TECH_RA_WERT = 90, "
            L"GGP_TECH_RW_WERT = 35");
    Produkt(L"P2", V_GlasProduktVariante::GetClassNameDef(), la, 1, {L"G1", L"G5", L"G3"}, L"F2", L"A2", pg1,
            L"GGP_GESAMTDICKE = 36.5, GGP_TECH_UG_WERT = 0.7, GGP_TECH_G_WERT = 50.0, GGP_SONNENSCHUTZ = 1, "
            L"GGP_SCHALLSCHUTZ = 1, GGP_DURCHWURFHEMMEND = 1, GGP_WIDERSTANDSKLASSE = 2, GGP_TECH_SC_WERT = 0.5, "
            L"GGP_TECH_TL_WERT = 70, GGP_TECH_RL_WERT = 15, GGP_TECH_RA_WERT = 95, GGP_TECH_RW_WERT = 38");
    Produkt(L"P3", V_SandwichProdukt::GetClassNameDef(), la, 0, {L"G5"}, nullptr, nullptr, pg2,
            L"GGP_GESAMTDICKE = 8.0, GGP_ENTSPIEGELT = 1, GGP_DURCHBRUCHHEMMEND = 1");
    Produkt(L"P4", V_GlasProduktVorlage::GetClassNameDef(), lb, 1, {L"G44", L"G3"}, L"F1", L"A2", pg1,
            L"GGP_GESAMTDICKE = 24.5, GGP_TECH_G_WERT = 60.0, GGP_WAERMESCHUTZ = 1, GGP_STUFENGLASZULASSUNG = 1");
    Produkt(L"P'5", V_GlasProduktVorlage::GetClassNameDef(), la, 1, {L"G3"}, L"F2", L"A1", V_ID(),
            L"GGP_GESAMTDICKE = 0.0, GGP_TECH_UG_WERT = 2.0, GGP_SREINIGEND = 1, GGP_UEBERKOPFAUSSTATTUNG = 1, "
            L"GGP_LANGBEZ = '100% Glas_x'");

    Standard(L"S1", L"P1", pg1, 1, L"Zeta");
    Standard(L"S2", L"P2", pg1, 1, L"Alpha");
    Standard(L"S3", L"P3", pg1, 1, L"Mitte");
    Standard(L"S4", L"P1", pg1, 0, L"Beta");
    Standard(L"S5", L"P4", pg2, 1, L"Omega");
  }

  void Glas(const wchar_t* name, int code, const wchar_t* dicken, const V_ID& farbe, const V_ID& ornament,
            const wchar_t* flags) {
    const V_ID kid = Insert(kGlas, GlassBo(GlasClass(code).c_str(), la, name));
    glas[name] = kid;
    std::wstring set = L"GGL_DICKEN = '" + std::wstring(dicken) + L"', GGL_WAERMESCHUTZ = 0, GGL_SONNENSCHUTZ = 0, " +
                       L"GGL_SREINIGEND = 0, GGL_ENTSPIEGELT = 0, GGL_VERSPIEGELT = 0, GGL_AKTIV = 1";
    set += L", GGL_IDGLASFARBE = " + (farbe.IsValid() ? Id(farbe) : std::wstring(L"NULL"));
    set += L", GGL_IDORNAMENTBASIS = " + (ornament.IsValid() ? Id(ornament) : std::wstring(L"NULL"));
    Set(L"GLAS_GLAS", L"GGL_ID", kid, set);
    Set(L"GLAS_GLAS", L"GGL_ID", kid, flags);
  }

  void Component(int classNr, const wchar_t* name, const wchar_t* table, const wchar_t* idColumn,
                 const wchar_t* baseColumn, const V_ID& base) {
    const V_ID kid = Insert(classNr, ComponentBo(classNr, la, name));
    component[name] = kid;
    Set(table, idColumn, kid, std::wstring(baseColumn) + L" = " + Id(base));
  }

  void Produkt(const wchar_t* name, const V_LStringW& className, const V_ID& supplier, int aktiv,
               const std::vector<const wchar_t*>& panes, const wchar_t* gas, const wchar_t* spacer, const V_ID& group,
               const wchar_t* values) {
    const V_ID kid = Insert(kGlasProdukt, GlassProductBo(className.c_str(), supplier, name));
    produkt[name] = kid;
    std::wstring set = L"GGP_AKTIV = " + std::to_wstring(aktiv) + L", GGP_PRODUKTAUFBAUART = " +
                       std::to_wstring(panes.size()) + L", GGP_IDPRODUKTGRUPPE = " +
                       (group.IsValid() ? Id(group) : std::wstring(L"NULL"));
    for (std::size_t i = 0; i < 4; ++i) {
      set += L", GGP_SCHEIBE" + std::to_wstring(i + 1) + L"_ID = " +
             (i < panes.size() ? Id(glas.at(panes[i])) : std::wstring(L"NULL"));
    }
    set += L", GGP_SZR1_ID = " + (gas != nullptr ? Id(component.at(gas)) : std::wstring(L"NULL"));
    set += L", GGP_IDABSTANDSHALTER = " + (spacer != nullptr ? Id(component.at(spacer)) : std::wstring(L"NULL"));
    // Flags and technical values null unless given.
    for (const wchar_t* column :
         {L"GGP_WAERMESCHUTZ", L"GGP_SONNENSCHUTZ", L"GGP_SREINIGEND", L"GGP_ENTSPIEGELT", L"GGP_VERSPIEGELT",
          L"GGP_SCHALLSCHUTZ", L"GGP_DURCHWURFHEMMEND", L"GGP_DURCHBRUCHHEMMEND", L"GGP_UEBERKOPFAUSSTATTUNG",
          L"GGP_STUFENGLASZULASSUNG", L"GGP_TECH_UG_WERT", L"GGP_TECH_G_WERT", L"GGP_TECH_SC_WERT", L"GGP_TECH_TL_WERT",
          L"GGP_TECH_RL_WERT", L"GGP_TECH_RA_WERT", L"GGP_TECH_RW_WERT", L"GGP_WIDERSTANDSKLASSE"}) {
      set += L", " + std::wstring(column) + L" = NULL";
    }
    Set(L"GLAS_GLASPRODUKT", L"GGP_ID", kid, set);
    Set(L"GLAS_GLASPRODUKT", L"GGP_ID", kid, values);
  }

  void Standard(const wchar_t* name, const wchar_t* vorlage, const V_ID& group, int aktiv, const wchar_t* langBez) {
    const V_ID kid = Insert(kStandardProdukt, ProductBo(name, V_ID(), langBez));
    standard[name] = kid;
    Set(L"GLAS_GLASUSERPRODUKT", L"GUP_ID", kid,
        L"GUP_IDPRODUKTVORLAGE = " + Id(produkt.at(vorlage)) + L", GUP_IDPRODUKTGRUPPE = " + Id(group) +
            L", GUP_AKTIV = " + std::to_wstring(aktiv));
  }

  // ---- running statements

  // The values of a column in the rows that the statement selects through a probe of BO, in the
  // order answered; the test fails when the statement is empty or the find fails.
  template <class BO>
  Names Column(const V_SqlStatement& statement, const wchar_t* column) {
    Names out;
    EXPECT_FALSE(statement.GetText().IsEmpty()) << "no statement";
    if (statement.GetText().IsEmpty()) return out;
    std::unique_ptr<IWorkSpace> reader(Workspace()->CreateCopy());
    BO probe(reader.get());
    V_Error errors;
    std::unique_ptr<IStorableSequenz> rows;
    {
      V_ErrorHandlerCookie cookie(&errors);
      rows.reset(reader->SQLFind(&probe, statement, 100, false));
    }
    EXPECT_NE(rows, nullptr) << statement.GetText().ToUtf8() << "\n" << errors.ToText().ToUtf8();
    EXPECT_TRUE(errors.IsEmpty()) << statement.GetText().ToUtf8() << "\n" << errors.ToText().ToUtf8();
    if (!rows) return out;
    const V_DataContainerDef* def = BO::GetStaticDataContainerDef();
    const int index = def->GetColIndex(column);
    EXPECT_GE(index, 0) << column;
    for (int i = 0; i < rows->GetAnzahl(); ++i) {
      V_DataContainer row;
      rows->GetElement(i)->ToDataContainer(&row);
      std::unique_ptr<X_DataType> value(index >= 0 && index < row.GetCount() ? row.CreateValue(index) : nullptr);
      out.push_back(value == nullptr || value->IsNull() ? std::wstring(L"-") : std::wstring(value->ToString().view()));
    }
    return out;
  }
  template <class BO>
  Names Sorted(const V_SqlStatement& statement, const wchar_t* column) {
    Names names = Column<BO>(statement, column);
    std::sort(names.begin(), names.end());
    return names;
  }

  // The number of rows of a table as a new workspace reads them.
  int Rows(const wchar_t* table) { return CountRows(table); }

  V_ID la, lb;
  // Ids the rows refer to without rows of their own (colours, ornaments, bases, product groups).
  const V_ID c1{9101}, c2{9102}, o1{9201}, b1{9301}, b2{9302}, s1{9401}, s2{9402}, pg1{9501}, pg2{9502}, pg3{9503};
  std::map<std::wstring, V_ID> glas, component, produkt, standard;
};

}  // namespace produkt_test

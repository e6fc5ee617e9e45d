#include "bo/product/VGlasBoProduktWerteSpalten.h"

#include "bo/component/VGlasBoEigenschaftenSpalten.h"
#include "bo/core/VGlasBoTransfer.h"

namespace {

using S = V_GlasBoProduktWerteSpalten;
using E = V_GlasProduktEigenschaften;
using W = V_GlasTechnischeWerte;

// The ten properties in column order, each as its column's name, its getter and its yes/no setter.
using Flag = V_GlasBoEigenschaftSpalte<E>;
constexpr Flag kFlags[] = {
    {&S::GetColNameWaermeschutz, &E::GetDBWaermeschutz, &E::SetDBWaermeschutz},
    {&S::GetColNameSonnenschutz, &E::GetDBSonnenschutz, &E::SetDBSonnenschutz},
    {&S::GetColNameSelbstreinigend, &E::GetDBSelbstreinigend, &E::SetDBSelbstreinigend},
    {&S::GetColNameEntspiegelt, &E::GetDBEntspiegelt, &E::SetDBEntspiegelt},
    {&S::GetColNameVerspiegelt, &E::GetDBVerspiegelt, &E::SetDBVerspiegelt},
    {&S::GetColNameSchallschutz, &E::GetDBSchallschutz, &E::SetDBSchallschutz},
    {&S::GetColNameDurchwurfhemmend, &E::GetDBDurchwurfhemmend, &E::SetDBDurchwurfhemmend},
    {&S::GetColNameDurchbruchhemmend, &E::GetDBDurchbruchhemmend, &E::SetDBDurchbruchhemmend},
    {&S::GetColNameUeberkopfAusstattung, &E::GetDBUeberkopfAusstattung, &E::SetDBUeberkopfAusstattung},
    {&S::GetColNameStufenglasZulassung, &E::GetDBStufenglasZulassung, &E::SetDBStufenglasZulassung},
};
constexpr V_GlasBoGroupColumn kFlagColumns[] = {
    {kFlags[0].name, AT_Int32}, {kFlags[1].name, AT_Int32}, {kFlags[2].name, AT_Int32}, {kFlags[3].name, AT_Int32},
    {kFlags[4].name, AT_Int32}, {kFlags[5].name, AT_Int32}, {kFlags[6].name, AT_Int32}, {kFlags[7].name, AT_Int32},
    {kFlags[8].name, AT_Int32}, {kFlags[9].name, AT_Int32},
};

// The seven doubles in column order, then the resistance class.
struct Wert {
  V_LStringW (*name)();
  const X_Double& (W::*get)() const;
  void (W::*set)(const X_Double&);
};
constexpr Wert kWerte[] = {
    {&S::GetColNameTech_UG_Wert, &W::GetDBTech_UG_Wert, &W::SetDBTech_UG_Wert},
    {&S::GetColNameTech_G_Wert, &W::GetDBTech_G_Wert, &W::SetDBTech_G_Wert},
    {&S::GetColNameTech_TL_Wert, &W::GetDBTech_TL_Wert, &W::SetDBTech_TL_Wert},
    {&S::GetColNameTech_RL_Wert, &W::GetDBTech_RL_Wert, &W::SetDBTech_RL_Wert},
    {&S::GetColNameTech_RA_Wert, &W::GetDBTech_RA_Wert, &W::SetDBTech_RA_Wert},
    {&S::GetColNameTech_SC_Wert, &W::GetDBTech_SC_Wert, &W::SetDBTech_SC_Wert},
    {&S::GetColNameTech_RW_Wert, &W::GetDBTech_RW_Wert, &W::SetDBTech_RW_Wert},
};
constexpr V_GlasBoGroupColumn kWertColumns[] = {
    {kWerte[0].name, AT_Double}, {kWerte[1].name, AT_Double},
    {kWerte[2].name, AT_Double}, {kWerte[3].name, AT_Double},
    {kWerte[4].name, AT_Double}, {kWerte[5].name, AT_Double},
    {kWerte[6].name, AT_Double}, {&S::GetColNameWiderstandsKlasse, AT_Int32},
};

using FlagGroup = V_GlasBoEigenschaftenSpalten<E, kFlags>;

void WriteWerte(const W& werte, V_DataContainer& container) {
  for (const Wert& wert : kWerte) container.Add((werte.*wert.get)());
  container.Add(werte.GetDBWiderstandsKlasse());
}
void ReadWerte(W& werte, V_DataContainer& container) {
  for (const Wert& wert : kWerte) (werte.*wert.set)(V_GlasBoTransfer::Next<X_Double>(container));
  werte.SetDBWiderstandsKlasse(V_GlasBoTransfer::Next<X_Int32>(container));
}

}  // namespace

const V_GlasBoColumnGroup<V_GlasProduktEigenschaften> V_GlasBoProduktWerteSpalten::kEigenschaften{
    kFlagColumns, &FlagGroup::Write, &FlagGroup::Read, &FlagGroup::Empty};
const V_GlasBoColumnGroup<V_GlasTechnischeWerte> V_GlasBoProduktWerteSpalten::kTechWerte{
    kWertColumns, &WriteWerte, &ReadWerte, [](W& werte) { werte.SetEmpty(); }};

void V_GlasBoProduktWerteSpalten::CopyEigenschaftenUndWerte(const V_GlasProduktEigenschaften& fromEigenschaften,
                                                            const V_GlasTechnischeWerte& fromWerte,
                                                            V_GlasProduktEigenschaften& toEigenschaften,
                                                            V_GlasTechnischeWerte& toWerte) {
  for (const Flag& flag : kFlags) (toEigenschaften.*flag.set)((fromEigenschaften.*flag.get)().ToInt32() != 0);
  for (const Wert& wert : kWerte) (toWerte.*wert.set)((fromWerte.*wert.get)());
  toWerte.SetDBWiderstandsKlasse(fromWerte.GetDBWiderstandsKlasse());
}

/*
 * Describes the supplier's base-price determinations to the generic storage base and builds their
 * data object. The leading columns come from a helper shared with other component tables, and the
 * columns special to this table are appended to them. Three separate archives are stored in a row,
 * and MakeDataObject passes them on together in a single call.
 */
#include "bo/prices/VGlasBoGrundPreisErmittlung.h"

#include "bo/component/VGlasBoKomponentenKopf.h"
#include "bo/prices/VGlasBoNamen.h"

V_GlasBO_GrundPreisErmittlung::~V_GlasBO_GrundPreisErmittlung() = default;
V_GlasBO_GrundPreisErmittlungListe::~V_GlasBO_GrundPreisErmittlungListe() = default;

const V_GlasBoDescription<V_GlasBO_GrundPreisErmittlungRow>& V_GlasBO_GrundPreisErmittlung::Description() {
  using Row = V_GlasBO_GrundPreisErmittlungRow;
  using C = V_GlasBoColumn<Row>;
  using K = V_GlasBoKey<Row>;
  using R = V_GlasBoKeyRule;
  // The supplier, names and active flag are not listed here because the shared head supplies them;
  // only the column name GGE_BEZEICHNUNGT is passed in. The element type of to_array is written
  // out because it cannot be deduced from nested braces. The joined result is static, so it
  // outlives the call and is ready before the description below takes it.
  static const auto columns =
      VGlasBoJoinColumns(VGlasBoKomponentenKopf<V_GlasBO_GrundPreisErmittlung, Row>(L"GGE_BEZEICHNUNGT"),
                         std::to_array<C>({
                             C{&GetColNameRastersprung, &Row::rastersprung},
                             C{L"GGE_GROESSENZUSCHLAG_BERECHNUNG", &Row::groessenZuschlagBerechnung},
                             C{L"GGE_GROESSENZUSCHLAGLISTE", &Row::groessenZuschlagListe}.Nullable().KeptBySetEmpty(),
                             C{L"GGE_PREISERMITTLUNGLISTE", &Row::preisermittlungListe}.Nullable().KeptBySetEmpty(),
                             C{L"GGE_BLOB", &Row::archiv}.Nullable().KeptBySetEmpty(),
                         }));
  static const V_GlasBoIndex indexes[] = {
      {L"INDEX_GGE_IDLIEFERANT_ASC", &GetColNameIDLieferant},
      {L"INDEX_GGE_KURZBEZ_ASC", &GetColNameKurzBez},
      {L"INDEX_GGE_LANGBEZ_ASC", &GetColNameLangBez},
      {L"INDEX_GGE_RASTERSPRUNG", &GetColNameRastersprung},  // named so in existing databases
      {L"INDEX_GGE_AKTIV_ASC", &GetColNameAktiv},
  };
  // The order matters here: the shortened export stops at a marked entry, so a key placed after
  // that mark is missing from it and one placed before it is included.
  static const K keys[] = {
      {L"id_lieferant", &Row::idLieferant},
      {L"kurzbez", &Row::kurzBez},
      {L"langbez", &Row::langBez},
      {L"bezeichnungt", &Row::bezeichnungT},
      {L"aktiv", &Row::aktiv, R::Flag},
      {L"rastersprung", &Row::rastersprung},
      {L"groessenzuschlag_berechnung", &Row::groessenZuschlagBerechnung},
      {L"grossenzuschlagliste", &Row::groessenZuschlagListe},  // spelled so; written in a shortened export too
      // A shortened export ends here.
      {.key = L"preisermittlungliste", .field = &Row::preisermittlungListe, .shortExportEndsHere = true},
      {L"archiv", &Row::archiv, R::Archiv},
  };
  // The two member pointers at the end tell the base which fields hold the short name and the
  // supplier. The working-time classes set no idLieferant, as their tables have no supplier
  // column.
  static const V_GlasBoDescription<Row> description{
      .className = L"V_GlasBO_GrundPreisErmittlung",
      .tableName = L"GLAS_GRUNDPREISERMITTLUNG",
      .prefix = L"GGE",
      .tableVersion = 5,
      .columns = columns,
      .indexes = indexes,
      .sortNumber = 4,
      .needClassName = false,
      .exchangeVersion = 1,
      .keys = keys,
      .invalidReadMessage = L"GrundPreisErmittlung-ExchangeClass invalid!",
      .sourceName = "VGlasBoGrundPreisErmittlung",
      .kurzBez = &Row::kurzBez,
      .idLieferant = &Row::idLieferant,
  };
  return description;
}

// The object is made from two ids, its own and the supplier's.
std::unique_ptr<V_GlasGrundPreisErmittlung> V_GlasBO_GrundPreisErmittlung::MakeDataObject() const {
  using G = V_GlasGrundPreisErmittlung;
  const auto& r = m_row;
  auto data = std::make_unique<G>(m_kid.ToKid(), r.idLieferant.ToKid());
  VGlasBoCopyNamen(r, *data);
  data->SetAktiv(r.aktiv.ToInt32() != 0);
  data->SetRastersprung(r.rastersprung.ToInt32());
  // Out of range does not mean the nearest bound: a stored 3 becomes 1, not 2. The row keeps the
  // 3.
  data->SetGroessenZuschlagBerechnung(G::kGroessenZuschlagBerechnung.Clamp(r.groessenZuschlagBerechnung));
  // The order is the reverse of the row's fields: own archive first, size-surcharge list last. All
  // three come from fields of the same type, so exchanged arguments would still compile and put
  // one list's data in another's place.
  data->SetDataFromArchive(r.archiv.ToArchive(), r.preisermittlungListe.ToArchive(), r.groessenZuschlagListe.ToArchive());
  return data;
}

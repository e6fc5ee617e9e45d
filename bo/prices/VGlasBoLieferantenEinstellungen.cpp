#include "bo/prices/VGlasBoLieferantenEinstellungen.h"

V_GlasBO_LieferantenEinstellungen::~V_GlasBO_LieferantenEinstellungen() = default;
V_GlasBO_LieferantenEinstellungenListe::~V_GlasBO_LieferantenEinstellungenListe() = default;

namespace {

using Row = V_GlasBO_LieferantenEinstellungenRow;
using LE = V_GlasLieferantenEinstellungen;

// "trennzeichen": the host's separator, marked when read and written without its marker.
V_ExchangeValue* WriteTrennzeichen(V_ExchangeName key, const Row& row) {
  return new V_ExchangeValue(key, LE::DecodeTrennzeichen(row.trennzeichen));
}
void ReadTrennzeichen(Row& row, const V_ExchangeValue& value) {
  row.trennzeichen = value.GetStringValue();
  LE::AppendTrennzeichenMarker(row.trennzeichen);
}
const wchar_t* RefuseTrennzeichen(const V_ExchangeValue& value) {
  return LE::IsTrennzeichenZulaessig(X_String(value.GetStringValue())) ? nullptr
                                                                       : L"longer than 5 characters";
}

}  // namespace

const V_GlasBoDescription<V_GlasBO_LieferantenEinstellungenRow>& V_GlasBO_LieferantenEinstellungen::Description() {
  using C = V_GlasBoColumn<Row>;
  using K = V_GlasBoKey<Row>;
  using R = V_GlasBoKeyRule;
  static const C columns[] = {
      C{&GetColNameIDLieferant, &Row::idLieferant}.SortMark(),
      C{L"GLE_PREISZUSCHLAG_MAUT", &Row::preisZuschlagMaut},
      C{L"GLE_PREISZUSCHLAG_ENERGIE", &Row::preisZuschlagEnergie},
      C{L"GLE_AAUSWERTUNG_GLAS", &Row::aAuswertungGlas},
      C{L"GLE_AAUSWERTUNG_ABSTANDSHALTER", &Row::aAuswertungAbstandshalter},
      C{L"GLE_AAUSWERTUNG_SEKUNDAERDICHTUNG", &Row::aAuswertungSekundaerDichtung},
      C{L"GLE_AAUSWERTUNG_GASFUELLUNG", &Row::aAuswertungGasFuellung},
      C{L"GLE_SPROSSENMITGLASRABATT", &Row::sprossenMitGlasRabatt},
      C{L"GLE_MINDESTMASSJESPROSSE", &Row::mindestmassJeSprosse},
      C{L"GLE_SPROSSENMASSRUNDEN", &Row::sprossenmassRunden},
      C{L"GLE_KOMPONENTENZUSCHLAGART", &Row::komponentenZuschlagArt}.Nullable(),
      C{L"GLE_SANDWICHZUSCHLAGART", &Row::sandwichZuschlagArt}.Nullable(),
      C{L"GLE_SPROSSENAUSWERTART", &Row::sprossenAuswertArt},
      C{L"GLE_SPROSSENKALKBASIS", &Row::sprossenKalkBasis},
      C{L"GLE_ABSTANDSHALTERAUSWERTUNG", &Row::abstandshalterAuswertung}.Nullable(),
      C{L"GLE_RASTERSPRUNG", &Row::rastersprung}.Nullable(),
      // One wider than a host's separator: room for the marker.
      C{L"GLE_TRENNZEICHEN", &Row::trennzeichen, LE::kMaxTrennzeichenLaenge + 1}.Nullable(),
      C{L"GLE_BLOB", &Row::archiv}.Nullable().KeptBySetEmpty(),
  };
  static const V_GlasBoIndex indexes[] = {
      {L"INDEX_GBS_IDLIEFERANT_ASC", &GetColNameIDLieferant},  // named so in existing databases
  };
  static const K keys[] = {
      {L"id_lieferant", &Row::idLieferant},
      {L"preiszuschlag_maut", &Row::preisZuschlagMaut},
      {L"preiszuschlag_energie", &Row::preisZuschlagEnergie},
      {L"aauswertung_glas", &Row::aAuswertungGlas, R::Flag},
      {L"aauswertung_abstandshalter", &Row::aAuswertungAbstandshalter, R::Flag},
      {L"aauswertung_sekundaerdichtung", &Row::aAuswertungSekundaerDichtung, R::Flag},
      {L"aauswertung_gasfuellung", &Row::aAuswertungGasFuellung, R::Flag},
      {L"abstandshalterauswertung", &Row::abstandshalterAuswertung, R::Flag},
      {L"rastersprung", &Row::rastersprung},
      {.key = L"trennzeichen",
       .rule = R::Own,
       .ownType = AT_String,
       .writeOwn = &WriteTrennzeichen,
       .readOwn = &ReadTrennzeichen,
       .refuseValue = &RefuseTrennzeichen},
      {L"sprossen_mit_glasrabatt", &Row::sprossenMitGlasRabatt, R::Flag},
      {L"mindestmass_je_sprosse", &Row::mindestmassJeSprosse, R::Flag},
      {L"sprossenmass_runden", &Row::sprossenmassRunden, R::Flag},
      {L"kompzuschlag_art", &Row::komponentenZuschlagArt},
      {L"sandzuschlag_art", &Row::sandwichZuschlagArt},
      {L"sprossen_auswertart", &Row::sprossenAuswertArt},
      {L"sprossen_kalkbasis", &Row::sprossenKalkBasis},
      {L"archiv", &Row::archiv},  // written in a shortened export too
  };
  static const V_GlasBoDescription<Row> description{
      .className = L"V_GlasBO_LieferantenEinstellungen",
      .tableName = L"GLAS_LIEFERANTENEINSTELLUNGEN",
      .prefix = L"GLE",
      .tableVersion = 5,
      .columns = columns,
      .indexes = indexes,
      .sortNumber = 3,
      .needClassName = false,
      .exchangeVersion = 1,
      .keys = keys,
      .invalidReadMessage = L"GlasLieferantenEinstellungen-ExchangeClass invalid!",
      .sourceName = "VGlasBoLieferantenEinstellungen",
      .idLieferant = &Row::idLieferant,
  };
  return description;
}

std::unique_ptr<V_GlasLieferantenEinstellungen> V_GlasBO_LieferantenEinstellungen::MakeDataObject() const {
  const Row& r = m_row;
  auto data = std::make_unique<LE>();
  data->SetKid(m_kid.ToKid());
  data->SetIDLieferant(r.idLieferant.ToKid());
  data->SetPreisZuschlag_Maut(r.preisZuschlagMaut.ToCurrency());
  data->SetPreisZuschlag_Energie(r.preisZuschlagEnergie.ToCurrency());
  data->SetAAuswertungGlas(r.aAuswertungGlas.ToInt32() != 0);
  data->SetAAuswertungAbstandshalter(r.aAuswertungAbstandshalter.ToInt32() != 0);
  data->SetAAuswertungSekundaerDichtung(r.aAuswertungSekundaerDichtung.ToInt32() != 0);
  data->SetAAuswertungGasFuellung(r.aAuswertungGasFuellung.ToInt32() != 0);
  data->SetSprossenMitGlasRabatt(r.sprossenMitGlasRabatt.ToInt32() != 0);
  data->SetMindestmassJeSprosse(r.mindestmassJeSprosse.ToInt32() != 0);
  data->SetSprossenmassRunden(r.sprossenmassRunden.ToInt32() != 0);
  data->SetKomponentenZuschlagArt(LE::ClampKomponentenZuschlagArt(r.komponentenZuschlagArt));
  data->SetSandwichZuschlagArt(LE::ClampSandwichZuschlagArt(r.sandwichZuschlagArt));
  data->SetSprossenAuswertArt(LE::ClampSprossenAuswertArt(r.sprossenAuswertArt));
  data->SetSprossenKalkBasis(LE::ClampSprossenKalkBasis(r.sprossenKalkBasis));
  data->SetAbstandshalterAuswertung(r.abstandshalterAuswertung.ToInt32() != 0);
  data->SetRastersprung(r.rastersprung.ToInt32());
  data->SetTextTrennzeichen(LE::DecodeTrennzeichen(r.trennzeichen).ToVString());
  data->SetDataFromArchive(r.archiv.ToArchive());
  return data;
}

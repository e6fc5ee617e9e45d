/*
 * Runs the two service entry points and fixes the order of the price steps. Evaluate clears the
 * last result, hands the parsed input to the shared construction data, resolves the master data
 * there and lets the steps read that instance and write to Output. The steps depend on their
 * order: chargeable sizes first, gross prices next, then discount, energy and toll, and rounding
 * last. Price steps leave their messages in Error, which the entry points pass to the caller's
 * log.
 */
#include "evaluation/VEvaluateMaterial.h"

#include <memory>

#include "evaluation/VEvaluationKonstruktionsDaten.h"
#include "evaluation/VGlasArticleConnection.h"
#include "panecore/VEvaluationArtikel.h"
#include "panecore/VStdRunderAufNkStellen.h"
#include "service/base/VXValueReaders.h"

namespace {

// The source position the exception report of the article prices names.
constexpr const char* kSourceFile = "VEvaluateMaterial";
constexpr int kLineArtikelPreise = 2903;
constexpr int kLineEvaluate = 264;

// The exception report of a service: a collect-mode copy of the error reported, the error itself
// handed to the log; answers false.
bool AusnahmeMelden(const V_Error& error, V_ErrorLog& log, int line) {
  V_Error report(error);
  FND_ReportUncaughtException(report.MitSammelModus(), L"...", kSourceFile, line);
  log.AddError(error);
  return false;
}

}  // namespace

V_EvaluateMaterial::V_EvaluateMaterial(V_GlasDataSupplier* dataSupplier, const V_LStringW& connectionString)
    : DataSupplier(dataSupplier), ConnectionString(connectionString) {
  Reset();
}

V_EvaluateMaterial::~V_EvaluateMaterial() { Preisermittlung = nullptr; }

// Needed before each evaluation: the exchange steps add onto the glass surcharge already in
// Output, so a second run without it would start from the first run's amount.
void V_EvaluateMaterial::Reset() {
  Output.SetEmpty();
  GlasBasisPreis = ZuschlagBasis = SprossenListenPreis = V_Currency();
  for (int k = 0; k < kSprossenArten; ++k) {
    SprossenPreise[k] = SprossenPreisSummen[k] = V_Currency();
    SprossenMittelAnzahlen[k] = SprossenAnzahlen[k] = 0;
    SprossenRabattSaetze[k] = 0.0;
  }
  Preisermittlung = nullptr;
}

bool V_EvaluateMaterial::Evaluate(const V_ExchangeItemClass& input, V_ExchangeItemClass* result, V_ErrorLog& log) {
  try {
    V_Error local;
    Reset();
    auto eingabe = std::make_unique<V_EvaluationInputDaten>();
    if (!eingabe->TakeExchangeItemData(input, local)) {
      log.AddError(local);
      return false;
    }
    V_EvaluationKonstruktionsDaten* kd = V_EvaluationKonstruktionsDaten::Instance();
    // release() gives up this method's hold on the input; from here it is read through the
    // construction data, where the price steps find it too.
    kd->SetInputDaten(eingabe.release());
    if (DataSupplier == nullptr || !kd->KonstruktionsDatenErmitteln(*DataSupplier, local)) {
      log.AddError(local);
      return false;
    }
    const V_EvaluationInputDaten* in = kd->GetInputDaten();
    AbrechnungsMasseErmitteln();
    const int art = in->GlaspreisZuschlagArt;
    // Kinds 5 and 6 take the entered amount as the total price and skip the price steps up to the
    // rounding. Kinds 3 and 4 take it as a price per unit of area: 50 on a chargeable area of 1.5
    // gives a glass price of 75, and muntins, discount and energy still follow.
    if (art == 5 || art == 6) {
      Output.SetKalkGesamtMaterialPreis(in->GetGlaspreisZuschlag());
    } else {
      if (art == 3 || art == 4) {
        GlasBasisPreis = in->GetGlaspreisZuschlag() * Output.AbrechnungsFlaeche;
        Output.SetKalkGlaspreis_Brutto(GlasBasisPreis);
      } else if (!GlasGrundpreisErmitteln()) {
        log.AddError(Error);
        return false;
      }
      if (!in->Sprossen.IsEmpty() && !SprossenPreisErmitteln()) {
        log.AddError(Error);
        return false;
      }
      const V_Currency bruttoBasis = Output.GetKalkGlaspreis_Brutto() + Output.GetKalkSprossenPreis();
      Output.SetKalkMaterialPreis_Brutto_Basis(bruttoBasis);
      V_Currency brutto = bruttoBasis;
      // Stage-4 surcharges are computed on the fixed base, not on the growing price: on a base of
      // 100, surcharges of 5 and 3 give 108.
      StufenZuschlaegeAnwenden(4, bruttoBasis, brutto);
      Output.SetKalkMaterialPreis_Brutto(brutto);
      RabattUndNettoPreisErmitteln();
      EnergieUndMautZuschlagErmitteln();
    }
    V_Currency gesamt = Output.GetKalkGesamtMaterialPreis();
    V_StdRunderAufNkStellen(in->Nachkommastellen).Runde(gesamt);
    Output.SetKalkGesamtMaterialPreis(gesamt);
    // Set before the export, so that the archive, whose size is taken first, and the exchange item
    // both carry it.
    Output.Lieferzeit = kd->GetLieferzeit();
    if (result == nullptr) return true;
    if (in->BinaerAntwort) {
      result->AddValue(L"bindata", X_Bool(true));
      auto archiv = std::make_shared<V_Archive>(Output.GetArchiveSize());
      Output.StoreToArchive(*archiv);
      result->AddValue(L"binarchive", X_Blob(V_RefBasis_SC<V_Archive>(std::move(archiv))));
    } else {
      Output.ToExchangeItem(result, nullptr);
    }
    return true;
  } catch (...) {
    return AusnahmeMelden(Error, log, kLineEvaluate);
  }
}

bool V_EvaluateMaterial::EvaluateArtikelPreise(const V_ExchangeItemClass& input, V_ExchangeItemClass* result,
                                               V_ErrorLog& log) {
  try {
    V_Error local;
    Reset();
    V_LStringW key;
    if (!GetStringXValue(&input, L"key", key, local, true, V_LStringW())) {
      log.AddError(local);
      return false;
    }
    const std::unique_ptr<V_EvaluationArtikel> record(LoadArtikelPreise(key));
    if (record == nullptr) {
      log.AddError(Error);
      return false;
    }
    result->AddValue(L"kurzbezeichnung", X_String(record->GetBezeichnung()));
    result->AddValue(L"ekpreis", X_Currency(record->GetPreis()));
    result->AddValue(L"verschnittsatz", X_Double(record->Verschnittsatz));
    return true;
  } catch (...) {
    return AusnahmeMelden(Error, log, kLineArtikelPreise);
  }
}

// The caller owns the article returned. Each call opens a connection of its own, so pricing a
// sandwich list costs one per article.
V_EvaluationArtikel* V_EvaluateMaterial::LoadArtikelPreise(const V_LStringW& key) {
  try {
    V_GlasArticleConnection connection(ConnectionString, L"VArticleConnection");
    connection.StartConnection();
    auto record = std::make_unique<V_EvaluationArtikel>(key);
    if (connection.GetArtikel(key, record.get())) return record.release();
    Error.AddTailDetailError(connection.GetError());
    return nullptr;
  } catch (...) {
    return nullptr;
  }
}

#include "evaluation/VEvaluateMaterial.h"

#include <memory>

#include "evaluation/VGlasArticleConnection.h"
#include "panecore/VEvaluationArtikel.h"
#include "service/base/VXValueReaders.h"

namespace {

// The source position the exception report of the article prices names.
constexpr const char* kSourceFile = "VEvaluateMaterial";
constexpr int kLineArtikelPreise = 2903;

}  // namespace

V_EvaluateMaterial::V_EvaluateMaterial(V_GlasDataSupplier* dataSupplier, const V_LStringW& connectionString)
    : DataSupplier(dataSupplier), ConnectionString(connectionString) {
  Reset();
}

V_EvaluateMaterial::~V_EvaluateMaterial() = default;

void V_EvaluateMaterial::Reset() {}

bool V_EvaluateMaterial::Evaluate(const V_ExchangeItemClass& /*input*/, V_ExchangeItemClass* /*result*/,
                                  V_ErrorLog& /*log*/) {
  return false;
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
    V_Error report(Error);
    FND_ReportUncaughtException(report.MitSammelModus(), L"...", kSourceFile, kLineArtikelPreise);
    log.AddError(Error);
    return false;
  }
}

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

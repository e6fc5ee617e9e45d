// The data steps: each brings the stored rows of one table to what a newer data version expects, in
// one transaction, and only for a database whose data version lies below the step's threshold.
#include <memory>

#include "bo/component/VGlasBoAbstandshalter.h"
#include "bo/component/VGlasBoInSprosse.h"
#include "bo/component/VGlasBoSekundaerDichtung.h"
#include "bo/mapping/VGlasBoMappingStandardglas.h"
#include "bo/prices/VGlasBoGlasUserZeitFilter.h"
#include "bo/prices/VGlasBoGrundPreisErmittlung.h"
#include "bo/prices/VGlasBoLieferantenEinstellungen.h"
#include "bo/product/VGlasBoDruckTextaufbau.h"
#include "bo/product/VGlasBoGlasProdukt.h"
#include "dbl/VLockList.h"
#include "fnd/VError.h"
#include "panecore/VGlasProduktgruppe.h"
#include "supply/VGlasResource.h"
#include "upgrade/VGlasUpgradeAgent.h"

namespace {

// What a step's change does to one element.
enum class Outcome {
  Skip,            // left as it is, not saved
  Save,            // the business object changed itself: updated as it is
  SaveDataObject,  // the data object changed: read back into the business object, then updated
};

void Report(const V_LStringW& text) { VGetActiveErrorHandler()->AddTailError(text, 0); }

// Every row of BO's table as a list of the caller's, or null (reported) when the find failed or
// answered a list of another class. The table's definition is registered first when the connection
// has none.
template <class BO>
std::unique_ptr<typename BO::Liste> FindAll(IWorkSpace* workspace) {
  const V_LStringW table = BO::Description().tableName;
  IDataBase* connection = workspace->GetConnection();
  if (connection->GetRegisteredDataContainerDef(table) == nullptr &&
      !connection->RegisterDataContainerDef(BO::GetStaticDataContainerDef())) {
    Report(L"The upgrade could not register the table " + table + L".");
    return nullptr;
  }
  BO prototype;
  std::unique_ptr<IStorableSequenz> found(workspace->MultiFind(&prototype, 100, false));
  auto* list = dynamic_cast<typename BO::Liste*>(found.get());
  if (list == nullptr) {
    Report(found ? L"The upgrade read a list of another class from " + table + L"."
                 : L"The upgrade could not read the table " + table + L".");
    return nullptr;
  }
  found.release();
  return std::unique_ptr<typename BO::Liste>(list);
}

// The data object read back into its business object through the row's exchange item.
// (Classes whose data object has no exchange writer change only the business object itself.)
template <class BO>
bool ReadBack(BO& bo) {
  auto* data = bo.GetDataObject(false);
  if constexpr (requires { data->ToExchangeItem(nullptr, nullptr); }) {
    if (data == nullptr) return false;
    V_ExchangeItemClass item(L"bo");
    return data->ToExchangeItem(&item, nullptr) && bo.FromExchangeItem(&item, nullptr);
  } else {
    return false;
  }
}

// The common frame over a found list: one transaction; each element changed by change(bo) and saved
// as it answers; the first save that fails rolls everything back (false). An empty list is done.
template <class BO, class Change>
bool ChangeAll(IWorkSpace* workspace, typename BO::Liste& list, Change change) {
  if (list.GetAnzahl() == 0) return true;
  if (!workspace->Begin(V_LockList())) {
    Report(V_LStringW(L"The upgrade could not begin a transaction on ") + BO::Description().tableName + L".");
    return false;
  }
  for (int i = 0; i < list.GetAnzahl(); ++i) {
    BO* bo = list.GetElement(i);
    if (bo == nullptr) continue;
    const Outcome outcome = change(*bo);
    if (outcome == Outcome::Skip) continue;
    const bool saved = (outcome == Outcome::Save || ReadBack(*bo)) && workspace->Update(bo);
    if (!saved) {
      workspace->Rollback();
      return false;
    }
  }
  return workspace->Commit();
}

template <class BO, class Change>
bool RunDataStep(int version, int threshold, IWorkSpace* workspace, Change change) {
  if (version >= threshold) return true;
  if (workspace == nullptr || workspace->GetConnection() == nullptr) return false;
  std::unique_ptr<typename BO::Liste> list = FindAll<BO>(workspace);
  return list != nullptr && ChangeAll<BO>(workspace, *list, change);
}

// The standard-key steps: the key of the entry the id names, when the list holds it.
template <class Entry, class Apply>
Outcome SetKeyFrom(const Entry* entry, Apply apply) {
  if (entry == nullptr) return Outcome::Skip;
  apply(*entry);
  return Outcome::SaveDataObject;
}

// A number of the build-up text: one decimal, not fixed.
V_LStringW Zahl(double value) { return MakeString(value, 1, false); }

}  // namespace

bool V_GlasUpgradeAgent::UpgradeData_PSIWertListe(int version, IWorkSpace* workspace) {
  return RunDataStep<V_GlasBO_Abstandshalter>(version, 2023, workspace, [](V_GlasBO_Abstandshalter& bo) {
    V_GlasAbstandshalter* bar = bo.GetDataObject(false);
    if (bar == nullptr) return Outcome::Skip;
    V_GlasPSIWertListe& psi = bar->GetPSIWertListe();
    if (psi.GetElementByMuster(AT_MaterialArt_5, AT_ProduktAufbauArt_Einfach) != nullptr) return Outcome::Skip;
    // The marker belongs to this bar only: a bar whose own list already holds kind 5 stays unsaved.
    bool holdsKind5 = false;
    for (int i = 0; i < psi.GetCount(); ++i) {
      V_GlasPSIWert* entry = psi.GetElementByIdx(i);
      const int kind = entry->GetMaterialArt();
      if (kind >= AT_MaterialArt_1 && kind <= AT_MaterialArt_4) {
        entry->SetMaterialArt(static_cast<AT_MaterialArtDef>(kind + 1));
      } else if (kind == AT_MaterialArt_5) {
        holdsKind5 = true;
      }
    }
    return holdsKind5 ? Outcome::Skip : Outcome::SaveDataObject;
  });
}

bool V_GlasUpgradeAgent::UpgradeData_GlasProduktSZRData(int version, IWorkSpace* workspace) {
  return RunDataStep<V_GlasBO_GlasProdukt>(version, 2023, workspace, [](V_GlasBO_GlasProdukt& bo) {
    V_GlasProdukt* product = bo.GetDataObject(false);
    if (product == nullptr) return Outcome::Skip;
    const int panes = product->GetProduktAufbauArt();
    if (panes == 4) return Outcome::Skip;
    // Cavity n and pane n + 1 are emptied for every n at or beyond the pane count.
    for (int n = 1; n <= 3; ++n) {
      if (panes > n) continue;
      product->GetSZR(n)->SetEmpty();
      product->GetScheibe(n + 1)->SetEmpty();
    }
    return Outcome::SaveDataObject;
  });
}

bool V_GlasUpgradeAgent::UpgradeData_AbstHalterStandardFarbe(int version, IWorkSpace* workspace) {
  return RunDataStep<V_GlasBO_Abstandshalter>(version, 2201, workspace, [](V_GlasBO_Abstandshalter& bo) {
    V_GlasAbstandshalter* bar = bo.GetDataObject(false);
    if (bar == nullptr) return Outcome::Skip;
    return SetKeyFrom(bar->GetSZRFarbeListe().GetElementByKid(bar->GetIDAbstHalterFarbBasis()),
                      [&](const V_GlasSZRFarbe& farbe) { bar->SetKeyAbstHalterStandardFarbe(farbe.GetFarbText()); });
  });
}

bool V_GlasUpgradeAgent::UpgradeData_InSprosseStandardFarbe(int version, IWorkSpace* workspace) {
  return RunDataStep<V_GlasBO_InSprosse>(version, 2201, workspace, [](V_GlasBO_InSprosse& bo) {
    V_GlasInSprosse* bar = bo.GetDataObject(false);
    if (bar == nullptr) return Outcome::Skip;
    return SetKeyFrom(bar->GetInSprossenFarbeListe().GetElementBySprossenFarbeKid(bar->GetIDSprossenFarbe()),
                      [&](const V_GlasInSprossenFarbe& farbe) { bar->SetKeyStandardFarbe(farbe.GetFarbText()); });
  });
}

bool V_GlasUpgradeAgent::UpgradeData_SekDichtungStandardZuschlag(int version, IWorkSpace* workspace) {
  return RunDataStep<V_GlasBO_SekundaerDichtung>(version, 2201, workspace, [](V_GlasBO_SekundaerDichtung& bo) {
    V_GlasSekundaerDichtung* seal = bo.GetDataObject(false);
    if (seal == nullptr) return Outcome::Skip;
    return SetKeyFrom(seal->GetDichtungZuschlagListe().GetElementByKid(seal->GetIDStandardDichtungZuschlag()),
                      [&](const V_GlasDichtungZuschlag& zuschlag) {
                        seal->SetKeyStandardDichtungZuschlag(zuschlag.GetKeyDichtungsAusf());
                      });
  });
}

bool V_GlasUpgradeAgent::UpgradeData_GlasProduktSynchSZRData(int version, IWorkSpace* workspace) {
  return RunDataStep<V_GlasBO_GlasProdukt>(version, 2402, workspace, [](V_GlasBO_GlasProdukt& bo) {
    V_GlasProdukt* product = bo.GetDataObject(false);
    if (product == nullptr) return Outcome::Skip;
    const int panes = product->GetProduktAufbauArt();
    const V_ID filling = product->GetSZR(1)->GetIDGasFuellung();
    if (panes >= 3) product->GetSZR(2)->SetIDGasFuellung(filling);
    if (panes == 4) product->GetSZR(3)->SetIDGasFuellung(filling);
    return Outcome::SaveDataObject;
  });
}

bool V_GlasUpgradeAgent::UpgradeData_GlasProduktCreateProduktAufbau(int version, IWorkSpace* workspace) {
  return RunDataStep<V_GlasBO_GlasProdukt>(version, 2451, workspace, [](V_GlasBO_GlasProdukt& bo) {
    V_GlasProdukt* product = bo.GetDataObject(false);
    if (product == nullptr) return Outcome::Skip;
    product->SetProduktAufbau(BuildProduktAufbau(*product));
    return Outcome::SaveDataObject;
  });
}

V_LStringW V_GlasUpgradeAgent::BuildProduktAufbau(const V_GlasProdukt& product) {
  const int panes = product.GetProduktAufbauArt();
  V_LStringW text = Zahl(product.GetScheibe(1)->GetDicke());
  auto add = [&](int n) {
    text += L"-" + Zahl(product.GetSZR(n)->GetDicke());
    text += L"-" + Zahl(product.GetScheibe(n + 1)->GetDicke());
  };
  if (panes != 1) add(1);
  if (panes == 3 || panes == 4) add(2);
  if (panes == 4) add(3);
  return text;
}

bool V_GlasUpgradeAgent::UpgradeData_GlasMappingStdGlasCreateHexCode(int version, IWorkSpace* workspace) {
  return RunDataStep<V_GlasBO_MappingStandardglas>(version, 2452, workspace, [](V_GlasBO_MappingStandardglas& bo) {
    V_GlasMapping_Standardglas* mapping = bo.GetDataObject(false);
    if (mapping == nullptr) return Outcome::Skip;
    mapping->SetHexCode(V_HexEncoder::Encode(mapping->GetStandardglas()));
    return Outcome::SaveDataObject;
  });
}

bool V_GlasUpgradeAgent::UpgradeData_ProduktGruppenPfad(int version, IWorkSpace* workspace) {
  return RunDataStep<V_GlasBO_LieferantenEinstellungen>(
      version, 2502, workspace, [](V_GlasBO_LieferantenEinstellungen& bo) {
        V_GlasLieferantenEinstellungen* settings = bo.GetDataObject(false);
        V_GlasProduktgruppenTree* tree = settings != nullptr ? settings->GetProduktgruppenTree() : nullptr;
        if (tree == nullptr) return Outcome::Skip;
        const V_GlasResource& texts = *V_GlasResource::Instance();
        if (settings->GetKid() == V_GlasLieferantenEinstellungen::GetGlasLEAnwenderKid()) {
          tree->ReplaceRootText(texts.GetText(L"GLAS_EXP_TAB_GLASLISTE"), V_GlasProduktgruppe::GetRootStandardProduktKid());
        } else {
          tree->ReplaceRootText(texts.GetText(L"GLAS_EXP_TAB_GLASPRODUKTE"), V_GlasProduktgruppe::GetRootGlasProduktKid());
        }
        return Outcome::SaveDataObject;
      });
}

bool V_GlasUpgradeAgent::UpgradeData_GroessenZuschlagBerechnung(int version, IWorkSpace* workspace) {
  return RunDataStep<V_GlasBO_GrundPreisErmittlung>(version, 2551, workspace, [](V_GlasBO_GrundPreisErmittlung& bo) {
    if (bo.GetGroessenZuschlagBerechnung().ToInt32() != 0) return Outcome::Skip;
    bo.SetGroessenZuschlagBerechnung(X_Int32(1));
    return Outcome::Save;
  });
}

bool V_GlasUpgradeAgent::UpgradeData_GlasUserZeitFilterFuellungsTyp(int version, IWorkSpace* workspace) {
  return RunDataStep<V_GlasBO_GlasUserZeitFilter>(version, 3253, workspace, [](V_GlasBO_GlasUserZeitFilter& bo) {
    if (bo.GetFuellungsTyp().ToInt32() != 0) return Outcome::Skip;
    bo.SetFuellungsTyp(X_Int32(1));
    return Outcome::Save;
  });
}

bool V_GlasUpgradeAgent::UpgradeData_GlasProduktDruckTextaufbau(int version, IWorkSpace* workspace) {
  if (version >= 2553) return true;
  if (workspace == nullptr || workspace->GetConnection() == nullptr) return false;
  std::unique_ptr<V_GlasBO_GlasProduktListe> products = FindAll<V_GlasBO_GlasProdukt>(workspace);
  if (products == nullptr) return false;
  std::unique_ptr<V_GlasBO_DruckTextaufbauListe> layouts = FindAll<V_GlasBO_DruckTextaufbau>(workspace);
  if (layouts == nullptr) return false;
  return ChangeAll<V_GlasBO_GlasProdukt>(workspace, *products, [&](V_GlasBO_GlasProdukt& bo) {
    V_GlasProdukt* product = bo.GetDataObject(false);
    if (product == nullptr) return Outcome::Skip;
    const V_ID& layout = product->GetIDDruckTextaufbau();
    if (!layout.IsValid() || layouts->GetElementByKid(layout) != nullptr) return Outcome::Skip;
    product->SetIDDruckTextaufbau(V_ID(0));
    return Outcome::SaveDataObject;
  });
}

// Size limits with follow-up products and thicker glasses: the product's limits along its chain of
// follow-up products, each pane's along the thicker thicknesses of its glass.
#include <cmath>
#include <vector>

#include "controller/VGlasProduktDataControler.h"
#include "controller/VGlasProduktMeldungen.h"
#include "panecore/VGlasDicke.h"
#include "panecore/VGlasGlas.h"
#include "supply/VGlasDataSupplier.h"

namespace {

using glas_meldung::Zahl;

// The keys and codes of one kind of step (product or pane), in the order of the tests.
struct Schluessel {
  const wchar_t* minBreite;
  const wchar_t* maxBreite;
  const wchar_t* minHoehe;
  const wchar_t* maxHoehe;
  const wchar_t* maxFlaeche;
  const wchar_t* seitenV;
  const wchar_t* seitenVKante;
  int ersterCode;  // the code of the first test; the others follow in order
};

// A test's code is ersterCode plus its position, so the product uses 10 to 14 for the five size
// tests, 15 for side ratio 1 and 16 for side ratio 2. The panes use 20 to 26 in the same way.
constexpr Schluessel kProdukt = {L"GLAS_ERR_MINKONSTMASS_BREITE",        L"GLAS_ERR_MAXKONSTMASS_BREITE",
                                 L"GLAS_ERR_MINKONSTMASS_HOEHE",         L"GLAS_ERR_MAXKONSTMASS_HOEHE",
                                 L"GLAS_ERR_MAXKONSTMASS_FLAECHE",       L"GLAS_ERR_MAXKONSTMASS_SEITENV",
                                 L"GLAS_ERR_MAXKONSTMASS_SEITENV_KANTE", 10};
constexpr Schluessel kScheibe = {L"GLAS_ERR_MINKONSTMASS_GLAS_BREITE",        L"GLAS_ERR_MAXKONSTMASS_GLAS_BREITE",
                                 L"GLAS_ERR_MINKONSTMASS_GLAS_HOEHE",         L"GLAS_ERR_MAXKONSTMASS_GLAS_HOEHE",
                                 L"GLAS_ERR_MAXKONSTMASS_GLAS_FLAECHE",       L"GLAS_ERR_MAXKONSTMASS_GLAS_SEITENV",
                                 L"GLAS_ERR_MAXKONSTMASS_GLAS_SEITENV_KANTE", 20};

// The failures of one step: texts and codes in the order found.
struct Gesammelt {
  // texte and codes run in parallel: InsLog reads codes with the index of texte, so both must grow
  // together, as they do in the fail lambda of TestMassgrenzen.
  std::vector<V_LStringW> texte;
  std::vector<int> codes;
  bool fehlgeschlagen = false;  // one of the tests 1 to 5 failed
  bool seitenV = false;         // the side-ratio test failed

  // An untouched object counts as passed, which is what TestMassgrenzen returns for an inactive
  // record.
  bool Bestanden() const { return !fehlgeschlagen && !seitenV; }
  // Each failure as an error entry of its own, with its code.
  void InsLog(V_ErrorLog& log) const {
    for (std::size_t i = 0; i < texte.size(); ++i) {
      V_Error error;
      error.AddTailError(texte[i], codes[i]);
      log.AddError(error);
    }
  }
};

// The record against the request's size. `namen` are the parameters after value and limit: the
// product's short name, or the glass's short name and the thickness. Each failure is collected
// and noted in the follow-up log.
Gesammelt TestMassgrenzen(const V_GlasMassgrenzen& m, const V_GlasRequestProdukt& request, const Schluessel& keys,
                          const std::vector<V_LStringW>& namen, V_ErrorLog& folgeLog) {
  Gesammelt g;
  // Inactive limits end the search successfully: the product or thickness is accepted whatever the
  // size.
  if (!m.IsAktiv()) return g;
  // The note goes to folgeLog at once, even if a later product or thickness fits. The main log
  // gets these failures only when the caller runs InsLog at a dead end.
  const auto fail = [&](const wchar_t* key, int code, const V_LStringW& wert, const V_LStringW& grenze) {
    V_StringParam_List params(wert, grenze);
    for (const V_LStringW& name : namen) params.Add(name);
    const V_LStringW text = glas_meldung::Text(key, params);
    g.texte.push_back(text);
    g.codes.push_back(code);
    folgeLog.AddNote(text);
  };
  const double breite = request.GetBreite();
  const double hoehe = request.GetHoehe();
  const double flaeche = request.GetGeomFlaeche();
  // The comparisons are strict, so a size equal to its limit passes. With a maximum width of 2000,
  // a width of 2000 is accepted and 2000.5 fails. No limit value is read as "unlimited": a maximum
  // of 0 fails for any positive size.
  const struct {
    bool failed;
    const wchar_t* key;
    double wert;
    double grenze;
  } tests[] = {
      {m.GetMinBreite() > breite, keys.minBreite, breite, m.GetMinBreite()},
      {breite > m.GetMaxBreite(), keys.maxBreite, breite, m.GetMaxBreite()},
      {m.GetMinHoehe() > hoehe, keys.minHoehe, hoehe, m.GetMinHoehe()},
      {hoehe > m.GetMaxHoehe(), keys.maxHoehe, hoehe, m.GetMaxHoehe()},
      {flaeche > m.GetMaxFlaeche(), keys.maxFlaeche, flaeche, m.GetMaxFlaeche()},
  };
  // The code advances for passed tests too, which ties it to the test's position and not to the
  // number of failures. A product that is only too high gets 10 + 3 = 13. After the loop the code
  // stands at ersterCode + 5, where the side ratio starts.
  int code = keys.ersterCode;
  for (const auto& t : tests) {
    if (t.failed) {
      fail(t.key, code, Zahl(t.wert), Zahl(t.grenze));
      g.fehlgeschlagen = true;
    }
    ++code;
  }
  const double kurz = std::fmin(breite, hoehe);
  const double lang = breite < hoehe ? hoehe : breite;
  // The edge length is compared with the short side. With an edge length of 500, a pane of 400 x
  // 2000 is tested against ratio 2 and one of 500 x 2000 against ratio 1.
  const bool kante = m.GetKantenLaenge() > kurz;  // below the threshold: side ratio 2
  const int zaehler = kante ? m.GetSeitenVerhaeltnis2Zaehler() : m.GetSeitenVerhaeltnis1Zaehler();
  const int nenner = kante ? m.GetSeitenVerhaeltnis2Nenner() : m.GetSeitenVerhaeltnis1Nenner();
  // The ratio is short side over long side, so the limit is a minimum. With 1/6 (0.167), 300 x
  // 2400 gives 0.125 and fails, while 600 x 2400 gives 0.25 and passes. The cast is needed because
  // the integer division 1/6 would give 0. A zero long side or a denominator of 0 or less skips
  // the test instead of dividing by it.
  if (lang > 0.0 && nenner > 0 && static_cast<double>(zaehler) / nenner > kurz / lang) {
    fail(kante ? keys.seitenVKante : keys.seitenV, kante ? code + 1 : code, Zahl(kurz) + L"/" + Zahl(lang),
         MakeString(zaehler) + L"/" + MakeString(nenner));
    g.seitenV = true;
  }
  return g;
}

// The next product of the chain: the product's follow-up product, else, for a variant, its
// template's; null when the product has none by choice.
V_GlasProdukt* FolgeProdukt(V_GlasProduktDataControler& c, const V_GlasProdukt* produkt, V_Kid_Array& besucht,
                            V_ErrorLog& log) {
  V_GlasDataSupplier* supplier = c.GetDataSupplier();
  // This flag also rules out the template's follow-up product, so it must be asked before either
  // id is looked at.
  if (produkt->HasKeinFolgeProdukt()) return nullptr;
  V_GlasProdukt* folge = nullptr;
  if (produkt->GetIDFolgeProdukt().IsValid())
    folge = c.CheckFolgeProduktKette(produkt->GetIDFolgeProdukt(), besucht, log);
  // The template is tried as well when the product's own follow-up id was valid but led to a loop
  // or to no product. The message about that first attempt then stays in the log even if the
  // template's follow-up product is found. A failed attempt adds nothing to besucht.
  if (folge == nullptr && produkt->IsVariante() && supplier != nullptr) {
    const V_GlasProduktVariante* variante = supplier->GetProduktVariante(produkt->GetKid(), false);
    const V_GlasProdukt* vorlage =
        variante != nullptr ? supplier->GetGlasProdukt(variante->GetIDProduktVorlage(), false) : nullptr;
    if (vorlage != nullptr && vorlage->GetIDFolgeProdukt().IsValid()) {
      folge = c.CheckFolgeProduktKette(vorlage->GetIDFolgeProdukt(), besucht, log);
    }
  }
  return folge;
}
}  // namespace

V_GlasProdukt* V_GlasProduktDataControler::CheckArbeitsProduktMassgrenzen(bool uebernahme, V_ErrorLog& log,
                                                                          V_ErrorLog& folgeLog) {
  V_GlasServiceProdukt* service = m_request != nullptr ? m_request->GetServiceProdukt() : nullptr;
  V_GlasProdukt* arbeit = service != nullptr ? service->GetArbeitsProdukt() : nullptr;
  if (arbeit == nullptr) return nullptr;
  V_Kid_Array besucht;
  // The starting product counts as visited, so a chain that leads back to it is recognised.
  // CheckProduktMassgrenzen also relies on this entry: a count of 1 means that no step was taken.
  besucht.Add(arbeit->GetKid());
  return CheckProduktMassgrenzen(arbeit, besucht, uebernahme, log, folgeLog);
}

// Returns the first product in the chain whose limits hold, or null. The caller must have put the
// kid of produkt into besucht beforehand.
V_GlasProdukt* V_GlasProduktDataControler::CheckProduktMassgrenzen(V_GlasProdukt* produkt, V_Kid_Array& besucht,
                                                                   bool uebernahme, V_ErrorLog& log,
                                                                   V_ErrorLog& folgeLog) {
  V_GlasServiceProdukt* service = m_request != nullptr ? m_request->GetServiceProdukt() : nullptr;
  if (service == nullptr || service->GetArbeitsProdukt() == nullptr || produkt == nullptr) return nullptr;
  // The follow-up flag and, with take-over, the product as the working product.
  const auto annehmen = [&]() {
    // The lambda captures produkt by reference, so it works with the product the loop has reached
    // when it is called, not with the one passed in.
    m_request->SetFolgeProdukt(besucht.GetCount() > 1);
    if (!uebernahme) return produkt;
    if (produkt != service->GetArbeitsProdukt()) service->SetArbeitsProdukt(produkt);
    // With take-over the answer is what the service holds after the call, so the caller goes on
    // with the service's working product.
    return service->GetArbeitsProdukt();
  };
  // Followed product by product; a loop ends at the first kid already visited.
  while (true) {
    const Gesammelt g =
        TestMassgrenzen(produkt->GetMassgrenzen(), *m_request, kProdukt, {produkt->GetKurzBez()}, folgeLog);
    if (g.Bestanden()) return annehmen();
    V_GlasProdukt* folge = FolgeProdukt(*this, produkt, besucht, log);
    if (folge == nullptr) {
      // At a dead end the follow-up flag is still set and, with take-over, the last product
      // reached becomes the working product, although the answer is null. The log then gets the
      // failures of this last product; those of the earlier ones are found only as notes in
      // folgeLog.
      annehmen();
      g.InsLog(log);
      glas_meldung::InBeideLogs(log, folgeLog, glas_meldung::Text(L"GLAS_ERR_FOLGEPRODUKT_NOT_FOUND"));
      return nullptr;
    }
    produkt = folge;
  }
}

// Takes one step of the chain. The kid is entered in besucht only after the product was found, so
// the number of entries minus the starting one is the number of steps taken.
V_GlasProdukt* V_GlasProduktDataControler::CheckFolgeProduktKette(const V_ID& folgeKid, V_Kid_Array& besucht,
                                                                  V_ErrorLog& log) {
  if (besucht.Contains(folgeKid)) {
    log.AddText(glas_meldung::Text(L"GLAS_ERR_FOLGEPRODUKT_DEADLOCK"));
    return nullptr;
  }
  V_GlasProdukt* folge = m_supplier != nullptr ? m_supplier->GetGlasProdukt(folgeKid, false) : nullptr;
  if (folge == nullptr) {
    log.AddText(glas_meldung::Text(L"GLAS_ERR_FOLGEPRODUKT_NOT_FOUND"));
    return nullptr;
  }
  besucht.Add(folge->GetKid());
  return folge;
}

bool V_GlasProduktDataControler::CheckScheibenaufbauMassgrenzen(bool uebernahme, bool& dickeGeaendert,
                                                                V_GlasProdukt* produkt, V_ErrorLog& log,
                                                                V_ErrorLog& folgeLog) {
  if (m_request == nullptr || produkt == nullptr) return false;
  const int aufbau = produkt->GetProduktAufbauArt();
  bool alle = true;
  int kandidaten = 0;
  for (int nummer = 1; nummer <= V_GlasProdukt::kAnzahlScheiben; ++nummer) {
    // A build type of 1 or more is used as the number of panes: with 2, panes 1 and 2 are tested
    // and the loop ends at 3. Below 1 there is no such bound and every pane is tested. Pane 1 is
    // tested in either case.
    if (nummer > 1 && aufbau >= 1 && aufbau < nummer) break;
    kandidaten = 0;
    // The call stands before "&& alle" on purpose. The other way round, the first failing pane
    // would short-circuit the rest, and their messages and new thicknesses would be missing.
    alle = CheckScheibeMassgrenzen(produkt, produkt->GetScheibe(nummer), uebernahme, dickeGeaendert, kandidaten, log,
                                   folgeLog) &&
           alle;
  }
  return alle || kandidaten > 0;
}

bool V_GlasProduktDataControler::CheckScheibeMassgrenzen(const V_GlasProdukt* produkt, V_GlasProduktScheibe* scheibe,
                                                         bool uebernahme, bool& dickeGeaendert, int& kandidaten,
                                                         V_ErrorLog& log, V_ErrorLog& folgeLog) {
  if (m_request == nullptr || scheibe == nullptr || m_supplier == nullptr || !scheibe->GetIDGlas().IsValid()) {
    return false;
  }
  const V_GlasGlas* glas = m_supplier->GetGlas(scheibe->GetIDGlas(), false);
  const V_GlasDicke* eintrag = glas != nullptr ? glas->GetDickeListe().GetElementByDicke(scheibe->GetDicke()) : nullptr;
  // The pane's thickness must be an entry of its glass's list, since the limits hang on that
  // entry. Otherwise the answer is false without a message.
  if (eintrag == nullptr) return false;
  const std::unique_ptr<V_GlasDicke> kopie(eintrag->CreateCopy());
  double dicke = 0.0;
  const bool ok = CheckGlasMassgrenzen(produkt, dicke, kopie.get(), glas, kandidaten, log, folgeLog);
  // The tolerance grows with the thickness, and the + 1.0 keeps it above zero for very small
  // values. From 4 to 6 the difference 2 exceeds 7 * 0.001 = 0.007 and counts as a change;
  // rounding noise does not.
  if (std::fabs(dicke - scheibe->GetDicke()) > (std::fabs(dicke) + 1.0) * 0.001) {
    // This does not depend on ok: if no thickness fits, dicke holds the last one tried, and
    // take-over writes that into the pane.
    if (uebernahme) scheibe->SetDicke(dicke);
    dickeGeaendert = true;
    // The flags are only ever raised here, so the caller starts dickeGeaendert at false. The
    // product check assigns the follow-up flag either way and therefore has to run before the pane
    // check, or it could clear what is set here.
    m_request->SetFolgeProdukt(true);
  }
  return ok;
}

bool V_GlasProduktDataControler::CheckGlasMassgrenzen(const V_GlasProdukt* produkt, double& dicke,
                                                      const V_GlasDicke* eintrag, const V_GlasGlas* glas,
                                                      int& kandidaten, V_ErrorLog& log, V_ErrorLog& folgeLog) {
  if (m_request == nullptr || eintrag == nullptr || glas == nullptr) return false;
  // Each thicker entry is one more step; the thickness grows strictly, so the walk ends.
  while (true) {
    // Set before the test, so that on every return from the loop the caller sees the thickness
    // tested last.
    dicke = eintrag->GetDicke();
    const Gesammelt g = TestMassgrenzen(eintrag->GetMassgrenzen(), *m_request, kScheibe,
                                        {glas->GetKurzBez(), Zahl(eintrag->GetDicke())}, folgeLog);
    if (g.Bestanden()) return true;
    if (produkt != nullptr && produkt->IsFolgeGlasInaktiv()) {
      glas_meldung::InBeideLogs(
          log, folgeLog,
          glas_meldung::Text(L"GLAS_ERR_FOLGEGLAS_INAKTIV",
                             V_StringParam_List(produkt->GetKurzBez(), glas->GetKurzBez(), Zahl(dicke))));
      return false;
    }
    const V_GlasDicke* naechste = nullptr;
    const V_GlasDickeListe& liste = glas->GetDickeListe();
    for (int i = 0; i < liste.GetCount(); ++i) {
      const V_GlasDicke* e = liste.GetElementByIdx(i);
      // Finds the next thicker entry in one pass, without needing a sorted list. From 4 in the
      // list 4, 10, 6, 8 it takes 10 first, then 6, and leaves 8 because it is not below 6.
      if (e->GetDicke() > eintrag->GetDicke() && (naechste == nullptr || e->GetDicke() < naechste->GetDicke())) {
        naechste = e;
        ++kandidaten;
      }
    }
    if (naechste == nullptr) {
      g.InsLog(log);
      glas_meldung::InBeideLogs(log, folgeLog, glas_meldung::Text(L"GLAS_ERR_FOLGEGLAS_NOT_FOUND"));
      return false;
    }
    eintrag = naechste;
  }
}

bool V_GlasProduktDataControler::CheckKonstruktionsMass(V_ErrorLog& log, V_ErrorLog& folgeLog) {
  // Without take-over the working product and the pane thicknesses stay as they are, but the
  // request's follow-up flag is still written. The panes tested next are those of the product
  // found here, which may be a follow-up product; with none found, the pane check is left out.
  V_GlasProdukt* produkt = CheckArbeitsProduktMassgrenzen(false, log, folgeLog);
  bool dickeGeaendert = false;
  return produkt != nullptr && CheckScheibenaufbauMassgrenzen(false, dickeGeaendert, produkt, log, folgeLog);
}

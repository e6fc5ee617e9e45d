// Service 55: the pairs of products of one supplier that have the same build-up.
//
// The answer is that of comparing every pair (a, b), a before b in the find's order, pane by pane,
// cavity by cavity (gas included), spacer and secondary seal: each pair once, the earlier row first,
// pairs ordered by a and then by b, suppliers in the find's order and never paired with each other.
// Instead of comparing every pair, the products of a supplier are sorted by a hash of exactly the
// values compared and only products of one hash are compared, so the work grows with the products
// and the pairs found.
//
// Every row a find answers is visited (the counts are fetch hints). A supplier whose product find
// fails, or a product row whose data object is not found, ends the service with "valid" true and no
// list, as a stop in the middle of the pair loop would: the pairs found so far are dropped with the
// list.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "controller/VGlasProduktDataControler.h"
#include "controller/VGlasProduktFinds.h"
#include "supply/VGlasDataSupplier.h"

namespace {

// The build-up values the pair test compares.
bool SameBuildUp(const V_GlasProdukt& a, const V_GlasProdukt& b) {
  for (int i = 1; i <= V_GlasProdukt::kAnzahlScheiben; ++i) {
    if (!a.GetScheibe(i)->Equals(*b.GetScheibe(i))) return false;
  }
  for (int i = 1; i <= V_GlasProdukt::kAnzahlSZR; ++i) {
    if (!a.GetSZR(i)->Equals(*b.GetSZR(i))) return false;
  }
  return a.GetIDAbstandshalter() == b.GetIDAbstandshalter() && a.GetIDSekundaerDichtung() == b.GetIDSekundaerDichtung();
}

// A thickness as hash input: equal doubles give equal bits (0.0 and -0.0 alike).
std::uint64_t DickeBits(double dicke) { return dicke == 0.0 ? 0 : std::bit_cast<std::uint64_t>(dicke); }

void Mix(std::size_t& hash, std::uint64_t value) {
  hash ^= std::hash<std::uint64_t>()(value) + 0x9E3779B97F4A7C15ULL + (hash << 6) + (hash >> 2);
}

// False when a thickness is not a number: such a pane or cavity equals nothing, itself included.
bool BuildUpHash(const V_GlasProdukt& p, std::size_t& hash) {
  hash = 0;
  for (int i = 1; i <= V_GlasProdukt::kAnzahlScheiben; ++i) {
    const V_GlasProduktScheibe& s = *p.GetScheibe(i);
    if (std::isnan(s.GetDicke())) return false;
    Mix(hash, static_cast<std::uint64_t>(s.GetIDGlas().GetValue()));
    Mix(hash, DickeBits(s.GetDicke()));
    Mix(hash, s.IsGedreht() ? 1 : 0);
  }
  for (int i = 1; i <= V_GlasProdukt::kAnzahlSZR; ++i) {
    const V_GlasProduktSZR& s = *p.GetSZR(i);
    if (std::isnan(s.GetDicke())) return false;
    Mix(hash, static_cast<std::uint64_t>(s.GetIDGasFuellung().GetValue()));
    Mix(hash, DickeBits(s.GetDicke()));
  }
  Mix(hash, static_cast<std::uint64_t>(p.GetIDAbstandshalter().GetValue()));
  Mix(hash, static_cast<std::uint64_t>(p.GetIDSekundaerDichtung().GetValue()));
  return true;
}

// A product in the grouping: the hash of its build-up and its index in the find's order.
struct Eintrag {
  std::size_t hash;
  int index;
};

constexpr std::size_t kAhead = 4;

// Fetches a product's panes and cavities into the caches (a list of many products outgrows them).
void PrefetchBuildUp(const V_GlasProdukt& p) {
  const char* from = reinterpret_cast<const char*>(p.GetScheibe(1));
  const char* to = reinterpret_cast<const char*>(p.GetSZR(V_GlasProdukt::kAnzahlSZR) + 1);
  if (to <= from) return;
  for (const char* at = from; at < to; at += 64) __builtin_prefetch(at);
  __builtin_prefetch(to - 1);
}

// The pairs (a, b), a < b, of products with the same build-up, in the pair loop's order. The products
// with a build-up that can equal another are sorted by hash (then index), and within a run of one
// hash, which holds the products of one build-up (and, rarely, another's of the same hash), every
// pair is compared: no block is taken per group.
std::vector<std::pair<int, int>> DuplicatePairs(const std::vector<const V_GlasProdukt*>& produkte) {
  std::vector<Eintrag> eintraege;
  eintraege.reserve(produkte.size());
  for (std::size_t i = 0; i < produkte.size(); ++i) {
    if (i + kAhead < produkte.size()) PrefetchBuildUp(*produkte[i + kAhead]);
    std::size_t hash = 0;
    if (BuildUpHash(*produkte[i], hash)) eintraege.push_back({hash, static_cast<int>(i)});
  }
  std::sort(eintraege.begin(), eintraege.end(), [](const Eintrag& a, const Eintrag& b) {
    return a.hash != b.hash ? a.hash < b.hash : a.index < b.index;
  });
  std::vector<std::pair<int, int>> pairs;
  for (std::size_t start = 0; start < eintraege.size();) {
    std::size_t end = start + 1;
    while (end < eintraege.size() && eintraege[end].hash == eintraege[start].hash) ++end;
    for (std::size_t a = start; a < end; ++a) {
      for (std::size_t b = a + 1; b < end; ++b) {
        const int x = eintraege[a].index;
        const int y = eintraege[b].index;
        if (SameBuildUp(*produkte[static_cast<std::size_t>(x)], *produkte[static_cast<std::size_t>(y)])) {
          pairs.emplace_back(x, y);
        }
      }
    }
    start = end;
  }
  std::sort(pairs.begin(), pairs.end());
  return pairs;
}

}  // namespace

bool V_GlasProduktDataControler::WriteProduktDuplikat(V_ExchangeItemSequence* sequence,
                                                      const V_LStringW& lieferantKurzBez,
                                                      const V_GlasProdukt* produkt1, const V_GlasProdukt* produkt2,
                                                      V_Error& /*error*/) const {
  if (sequence == nullptr || produkt1 == nullptr || produkt2 == nullptr) return false;
  auto* item = new V_ExchangeItemClass(L"produktduplikat");
  item->AddValue(L"lieferant_kurzbez", X_String(lieferantKurzBez));
  item->AddValue(L"produkt_1_bez", X_String(produkt1->GetKurzBez()));
  item->AddValue(L"produkt_1_aktiv", X_Bool(produkt1->IsAktiv()));
  item->AddValue(L"produkt_2_bez", X_String(produkt2->GetKurzBez()));
  item->AddValue(L"produkt_2_aktiv", X_Bool(produkt2->IsAktiv()));
  sequence->AddItem(item);
  return true;
}

bool V_GlasProduktDataControler::GetProduktDuplikatListe(V_ExchangeItemClass* /*input*/, V_ExchangeItemClass* reply,
                                                         V_Error& error, IWorkSpace** workspace) {
  if (reply == nullptr) return false;
  IWorkSpace* ws = workspace != nullptr ? *workspace : nullptr;
  if (ws == nullptr || m_supplier == nullptr) return WriteErrorLog(reply, error, true);
  auto sequence = std::make_unique<V_ExchangeItemSequence>(L"produktduplikatliste");
  const auto found = produkt_finds::Lieferanten(*ws);
  V_GlasBoLieferantListe* lieferanten = found.Liste();
  // No list, or one of another class, and every stop below: no list, "valid" true.
  if (lieferanten == nullptr) return WriteErrorLog(reply, error, true);
  std::vector<V_ID> produktKids;
  for (int l = 0; l < lieferanten->GetAnzahl(); ++l) {
    V_GlasBoLieferant* lieferant = lieferanten->GetElement(l);
    if (lieferant == nullptr) continue;
    if (!produkt_finds::ProduktKids(*ws, lieferant->GetKid(), produktKids)) return WriteErrorLog(reply, error, true);
    const V_LStringW kurzBez = produkt_finds::KurzBez(*lieferant);
    std::vector<const V_GlasProdukt*> produkte;
    produkte.reserve(produktKids.size());
    for (const V_ID& kid : produktKids) {
      const V_GlasProdukt* produkt = m_supplier->GetGlasProdukt(kid, false);
      if (produkt == nullptr) return WriteErrorLog(reply, error, true);
      produkte.push_back(produkt);
    }
    for (const auto& [a, b] : DuplicatePairs(produkte)) {
      if (!WriteProduktDuplikat(sequence.get(), kurzBez, produkte[static_cast<std::size_t>(a)],
                                produkte[static_cast<std::size_t>(b)], error)) {
        return WriteErrorLog(reply, error, false);
      }
    }
  }
  reply->AddItem(sequence.release());
  return WriteErrorLog(reply, error, true);
}

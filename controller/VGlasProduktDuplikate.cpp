// Service 55: the pairs of products of one supplier that have the same build-up.
//
// The answer is that of comparing every pair (a, b), a before b in the find's order, pane by pane,
// cavity by cavity (gas included), spacer and secondary seal: each pair once, the earlier row first,
// pairs ordered by a and then by b, suppliers in the find's order and never paired with each other.
// Instead of comparing every pair, the products of a supplier are grouped by their build-up (a hash
// of exactly the values compared), so the work grows with the products and the pairs found.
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
#include <unordered_map>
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

struct BuildUpKey {
  const V_GlasProdukt* produkt;
  std::size_t hash;
  bool operator==(const BuildUpKey& other) const { return SameBuildUp(*produkt, *other.produkt); }
};
struct BuildUpKeyHash {
  std::size_t operator()(const BuildUpKey& key) const { return key.hash; }
};

// The pairs (a, b), a < b, of products with the same build-up, in the pair loop's order.
std::vector<std::pair<int, int>> DuplicatePairs(const std::vector<const V_GlasProdukt*>& produkte) {
  std::unordered_map<BuildUpKey, std::vector<int>, BuildUpKeyHash> groups;
  groups.reserve(produkte.size());
  for (int i = 0; i < static_cast<int>(produkte.size()); ++i) {
    std::size_t hash = 0;
    if (BuildUpHash(*produkte[static_cast<std::size_t>(i)], hash)) {
      groups[BuildUpKey{produkte[static_cast<std::size_t>(i)], hash}].push_back(i);
    }
  }
  std::vector<std::pair<int, int>> pairs;
  for (const auto& [key, members] : groups) {
    for (std::size_t a = 0; a < members.size(); ++a) {
      for (std::size_t b = a + 1; b < members.size(); ++b) pairs.emplace_back(members[a], members[b]);
    }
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
  for (int l = 0; l < lieferanten->GetAnzahl(); ++l) {
    V_GlasBoLieferant* lieferant = lieferanten->GetElement(l);
    if (lieferant == nullptr) continue;
    const auto produktFound = produkt_finds::Produkte(*ws, lieferant->GetKid());
    V_GlasBO_GlasProduktListe* produktRows = produktFound.Liste();
    if (produktRows == nullptr) return WriteErrorLog(reply, error, true);
    const V_LStringW kurzBez = produkt_finds::KurzBez(*lieferant);
    std::vector<const V_GlasProdukt*> produkte;
    produkte.reserve(static_cast<std::size_t>(produktRows->GetAnzahl()));
    for (int p = 0; p < produktRows->GetAnzahl(); ++p) {
      V_GlasBO_GlasProdukt* row = produktRows->GetElement(p);
      const V_GlasProdukt* produkt = row != nullptr ? m_supplier->GetGlasProdukt(row->GetKid(), false) : nullptr;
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

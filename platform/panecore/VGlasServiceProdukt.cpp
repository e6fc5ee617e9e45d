#include "panecore/VGlasServiceProdukt.h"

namespace {

std::unique_ptr<V_GlasProdukt> CopyOf(const V_GlasProdukt* produkt) {
  return std::unique_ptr<V_GlasProdukt>(produkt != nullptr ? produkt->CreateCopy() : nullptr);
}

}  // namespace

V_GlasKomponentenWahl::~V_GlasKomponentenWahl() = default;

void V_GlasKomponentenWahl::TakeProduktKids(const V_GlasProdukt* produkt) {
  if (produkt == nullptr) return;
  m_kids[kAbstandshalter] = produkt->GetIDAbstandshalter();
  m_kids[kSekundaerDichtung] = produkt->GetIDSekundaerDichtung();
  m_kids[kGlasStufenVerbund] = produkt->GetIDStufenVerbund();
  m_kids[kRandeinfaerbung] = produkt->GetIDRandeinfaerbung();
  m_kids[kKantenbearbeitung] = produkt->GetIDKantenbearbeitung();
}

bool V_GlasKomponentenWahl::EqualsKomponenten(const V_GlasKomponentenWahl& other) const {
  for (int i = 0; i < kAnzahlKomponenten; ++i) {
    if (m_kids[i] != other.m_kids[i] || m_keys[i] != other.m_keys[i]) return false;
  }
  return m_druckausgleich == other.m_druckausgleich;
}

V_GlasServiceProdukt::V_GlasServiceProdukt(const V_GlasProdukt* produkt, const V_GlasProdukt* arbeitsProdukt)
    : m_produkt(CopyOf(produkt)), m_arbeitsProdukt(CopyOf(arbeitsProdukt != nullptr ? arbeitsProdukt : produkt)) {
  TakeProduktKids(m_arbeitsProdukt.get());
}

V_GlasServiceProdukt::V_GlasServiceProdukt(const V_GlasServiceProdukt& other)
    : IGlasDataObject(other),
      V_GlasKomponentenWahl(other),
      m_produkt(CopyOf(other.m_produkt.get())),
      m_arbeitsProdukt(CopyOf(other.m_arbeitsProdukt.get())) {}

V_GlasServiceProdukt& V_GlasServiceProdukt::operator=(const V_GlasServiceProdukt& other) {
  if (this != &other) {
    V_GlasServiceProdukt copy(other);
    V_GlasKomponentenWahl::operator=(copy);
    m_produkt.swap(copy.m_produkt);
    m_arbeitsProdukt.swap(copy.m_arbeitsProdukt);
  }
  return *this;
}

V_GlasServiceProdukt::~V_GlasServiceProdukt() = default;

void V_GlasServiceProdukt::SetArbeitsProdukt(const V_GlasProdukt* produkt) {
  m_arbeitsProdukt = CopyOf(produkt);
  TakeProduktKids(m_arbeitsProdukt.get());
}

V_ID V_GlasServiceProdukt::GetIDLieferant() const {
  if (m_produkt != nullptr) return m_produkt->GetIDLieferant();
  return m_arbeitsProdukt != nullptr ? m_arbeitsProdukt->GetIDLieferant() : V_ID();
}

AT_ProduktAufbauArtDef V_GlasServiceProdukt::GetProduktAufbauArt() const {
  if (m_arbeitsProdukt != nullptr) return m_arbeitsProdukt->GetProduktAufbauArt();
  return m_produkt != nullptr ? m_produkt->GetProduktAufbauArt() : AT_ProduktAufbauArt_Einfach;
}

void V_GlasServiceProdukt::KidGesetzt(Komponente komponente, const V_ID& kid) {
  V_GlasProdukt* produkt = m_arbeitsProdukt.get();
  if (produkt == nullptr) return;
  switch (komponente) {
    case kAbstandshalter: produkt->SetIDAbstandshalter(kid); break;
    case kSekundaerDichtung: produkt->SetIDSekundaerDichtung(kid); break;
    case kGlasStufenVerbund: produkt->SetIDStufenVerbund(kid); break;
    case kRandeinfaerbung: produkt->SetIDRandeinfaerbung(kid); break;
    case kKantenbearbeitung: produkt->SetIDKantenbearbeitung(kid); break;
    default: break;
  }
}

/*
 * Stores, loads and compares the sandwich thickness and its articles. An entry writes the plain
 * thickness fields under its own kind byte and then its article list; V_GlasDickeListe::Load
 * recognises that byte and calls LoadSandwich to read both back.
 */
#include "panecore/VGlasDickeSandwich.h"

#include "fnd/XValues.h"

V_GlasSandwichArtikel::~V_GlasSandwichArtikel() = default;
V_GlasDicke_Sandwich::~V_GlasDicke_Sandwich() = default;

// This order is the record layout that Load repeats, with ZugabeMass2 before ZugabeMass1. Both are
// doubles, so swapping them on one side only would exchange the additions without any read
// failing.
void V_GlasSandwichArtikel::Store(V_Archive& a) const {
  a.StoreString(ArtikelKurzBez);
  a.StoreBool(KeinPreis);
  a.StoreInt32(Anzahl);
  a.StoreBool(Aufteilen);
  a.StoreDouble(Dicke);
  a.StoreDouble(Streifenbreite);
  a.StoreInt32(Ausrichtung);
  a.StoreDouble(ZugabeMass2);
  a.StoreDouble(ZugabeMass1);
}

bool V_GlasSandwichArtikel::Load(V_ArchiveReader& r) {
  return r.LoadString(ArtikelKurzBez, 1024) && r.LoadBool(KeinPreis) && r.LoadInt32(Anzahl) && r.LoadBool(Aufteilen) &&
         r.LoadDouble(Dicke) && r.LoadDouble(Streifenbreite) && r.LoadInt32(Ausrichtung) && r.LoadDouble(ZugabeMass2) &&
         r.LoadDouble(ZugabeMass1);
}

bool V_GlasSandwichArtikel::Equals(const V_GlasSandwichArtikel& o) const {
  return ArtikelKurzBez == o.ArtikelKurzBez && KeinPreis == o.KeinPreis && Anzahl == o.Anzahl &&
         Aufteilen == o.Aufteilen && X_Double::SameValue(Dicke, o.Dicke) &&
         X_Double::SameValue(Streifenbreite, o.Streifenbreite) && Ausrichtung == o.Ausrichtung &&
         X_Double::SameValue(ZugabeMass2, o.ZugabeMass2) && X_Double::SameValue(ZugabeMass1, o.ZugabeMass1);
}

void V_GlasDicke_Sandwich::Store(V_Archive& archive) const {
  StoreFields(archive, kArtSandwich);
  m_artikel.Store(archive);
}

// The cast must succeed before the article lists can be compared; any other kind of thickness is
// unequal.
bool V_GlasDicke_Sandwich::Equals(const V_GlasDicke& other) const {
  const auto* o = dynamic_cast<const V_GlasDicke_Sandwich*>(&other);
  return o != nullptr && V_GlasDicke::Equals(other) && m_artikel == o->m_artikel;
}

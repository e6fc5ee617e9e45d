// V_EvaluationArtikel: one article of the business server as the evaluation uses it: made with the
// article key, filled from the server's reply (texts, purchase price, waste percentage, weight, bar
// length, workplace times), and, for a sandwich article, given its lengths, piece count and price.
#pragma once

#include <memory>

#include "fnd/VCurrency.h"
#include "fnd/VExchange.h"
#include "fnd/VLStringW.h"
#include "panecore/PaneCoreExport.h"

class PANECORE_API V_EvaluationArtikel {
 public:
  explicit V_EvaluationArtikel(const V_LStringW& key) : m_key(key) {}
  ~V_EvaluationArtikel();
  V_EvaluationArtikel(const V_EvaluationArtikel&) = delete;
  V_EvaluationArtikel& operator=(const V_EvaluationArtikel&) = delete;

  const V_LStringW& GetKey() const { return m_key; }

  void SetBezeichnung(const V_LStringW& v) { m_bezeichnung = v; }
  const V_LStringW& GetBezeichnung() const { return m_bezeichnung; }
  void SetArtNrIntern(const V_LStringW& v) { m_artNrIntern = v; }
  const V_LStringW& GetArtNrIntern() const { return m_artNrIntern; }
  void SetLangtext(const V_LStringW& v) { m_langtext = v; }
  const V_LStringW& GetLangtext() const { return m_langtext; }
  void SetEinheit(const V_LStringW& v) { m_einheit = v; }
  const V_LStringW& GetEinheit() const { return m_einheit; }
  void SetSortKennung(const V_LStringW& v) { m_sortKennung = v; }
  const V_LStringW& GetSortKennung() const { return m_sortKennung; }
  void SetWarengruppe(const V_LStringW& v) { m_warengruppe = v; }
  const V_LStringW& GetWarengruppe() const { return m_warengruppe; }
  void SetBestellcode(const V_LStringW& v) { m_bestellcode = v; }
  const V_LStringW& GetBestellcode() const { return m_bestellcode; }
  // The base unit the price refers to ("basiseinheit").
  void SetPreisModus(const V_LStringW& v) { m_preisModus = v; }
  const V_LStringW& GetPreisModus() const { return m_preisModus; }
  // The purchase price ("ekpreis").
  void SetPreis(const V_Currency& v) { m_preis = v; }
  const V_Currency& GetPreis() const { return m_preis; }
  // The price of the article as the evaluation charges it (a sandwich article's quantity times its price).
  void SetArtikelPreis(const V_Currency& v) { m_artikelPreis = v; }
  const V_Currency& GetArtikelPreis() const { return m_artikelPreis; }

  // Filled from the reply.
  double Gewicht = 0.0;
  double Stangenlaenge = 0.0;
  double Verschnittsatz = 0.0;  // waste percentage
  // The workplace times: a sequence "zeitenliste" of item classes "glaszeit" ("zeit", "platz"); owned.
  std::unique_ptr<V_ExchangeItemSequence> ZeitenListe;

  // Set by the evaluation of a sandwich article.
  int Mengeneinheit = 0;  // quantity unit: 2 running metres, 3 area, 4 volume, else pieces
  bool KeinPreis = false;  // no-price flag: the evaluation leaves the article price as it is
  double Laenge1 = 0.0;
  double Laenge2 = 0.0;
  bool Aufteilen = false;  // split flag
  int Ausrichtung = 0;     // orientation
  int Anzahl = 0;          // pieces
  double Dicke = 0.0;
  double Streifenbreite = 0.0;
  double Flaeche = 0.0;

 private:
  V_LStringW m_key;
  V_LStringW m_bezeichnung;
  V_LStringW m_artNrIntern;
  V_LStringW m_langtext;
  V_LStringW m_einheit;
  V_LStringW m_sortKennung;
  V_LStringW m_warengruppe;
  V_LStringW m_bestellcode;
  V_LStringW m_preisModus;
  V_Currency m_preis;
  V_Currency m_artikelPreis;
};

// V_GlasMassgrenzen: the size limits of a product or of one thickness of a glass.
//
// Nine fields: the active flag (when clear, nothing is tested); the largest area (m²); the smallest
// and largest width and height (mm); side ratio 1 (numerator and denominator: the narrowest short:long
// ratio when the short side reaches the threshold); the threshold (short-side length in mm); side
// ratio 2 (the narrowest ratio when the short side is below the threshold). 0.0 and 0 mean "not set";
// every value is kept as given. Defaults: not active, every value 0.
//
// Archive form (inside the archive of its owner, 65 bytes): mark active, doubles largest area,
// smallest width, smallest height, largest width, largest height, int32 numerator and denominator of
// ratio 1, double threshold, int32 numerator and denominator of ratio 2.
#pragma once

#include <cstddef>
#include <cstdint>

#include "fnd/VArchive.h"
#include "panecore/PaneCoreExport.h"

class PANECORE_API V_GlasMassgrenzen {
 public:
  static constexpr std::size_t kArchiveBytes = 1 + 5 * 8 + 2 * 4 + 8 + 2 * 4;

  bool IsAktiv() const { return m_aktiv; }
  void SetAktiv(bool on) { m_aktiv = on; }
  double GetMaxFlaeche() const { return m_maxFlaeche; }
  void SetMaxFlaeche(double v) { m_maxFlaeche = v; }
  double GetMinBreite() const { return m_minBreite; }
  void SetMinBreite(double v) { m_minBreite = v; }
  double GetMinHoehe() const { return m_minHoehe; }
  void SetMinHoehe(double v) { m_minHoehe = v; }
  double GetMaxBreite() const { return m_maxBreite; }
  void SetMaxBreite(double v) { m_maxBreite = v; }
  double GetMaxHoehe() const { return m_maxHoehe; }
  void SetMaxHoehe(double v) { m_maxHoehe = v; }
  int GetSeitenVerhaeltnis1Zaehler() const { return m_sv1Zaehler; }
  int GetSeitenVerhaeltnis1Nenner() const { return m_sv1Nenner; }
  void SetSeitenVerhaeltnis1(int zaehler, int nenner) {
    m_sv1Zaehler = zaehler;
    m_sv1Nenner = nenner;
  }
  double GetKantenLaenge() const { return m_kantenLaenge; }
  void SetKantenLaenge(double v) { m_kantenLaenge = v; }
  int GetSeitenVerhaeltnis2Zaehler() const { return m_sv2Zaehler; }
  int GetSeitenVerhaeltnis2Nenner() const { return m_sv2Nenner; }
  void SetSeitenVerhaeltnis2(int zaehler, int nenner) {
    m_sv2Zaehler = zaehler;
    m_sv2Nenner = nenner;
  }
  // A ratio as a number: numerator / denominator, 0.0 when the denominator is not positive.
  double GetSeitenVerhaeltnis1() const { return Ratio(m_sv1Zaehler, m_sv1Nenner); }
  double GetSeitenVerhaeltnis2() const { return Ratio(m_sv2Zaehler, m_sv2Nenner); }

  void Store(V_Archive& archive) const;
  bool Load(V_ArchiveReader& reader);

  // The ten numbers under their exchange names, in the order every exchange form of the record
  // writes them after its Bool "aktiv" (the readable further data, "requestprodukt"): a ratio's
  // parts are Int32 values (`ganz`), the rest Double values. GetZahlen and SetZahlen move them in
  // that order; SetZahlen takes each part of a ratio as the integer it holds.
  struct Zahl {
    const wchar_t* name;
    bool ganz;
  };
  static constexpr std::size_t kZahlen = 10;
  static constexpr Zahl kZahlenNamen[kZahlen] = {
      {L"max_flaeche", false},     {L"min_breite", false},      {L"min_hoehe", false},      {L"max_breite", false},
      {L"max_hoehe", false},       {L"seitenv1_zaehler", true}, {L"seitenv1_nenner", true}, {L"kantenlaenge", false},
      {L"seitenv2_zaehler", true}, {L"seitenv2_nenner", true},
  };
  void GetZahlen(double (&zahlen)[kZahlen]) const {
    const double werte[kZahlen] = {m_maxFlaeche,
                                   m_minBreite,
                                   m_minHoehe,
                                   m_maxBreite,
                                   m_maxHoehe,
                                   static_cast<double>(m_sv1Zaehler),
                                   static_cast<double>(m_sv1Nenner),
                                   m_kantenLaenge,
                                   static_cast<double>(m_sv2Zaehler),
                                   static_cast<double>(m_sv2Nenner)};
    for (std::size_t i = 0; i < kZahlen; ++i) zahlen[i] = werte[i];
  }
  void SetZahlen(const double (&zahlen)[kZahlen]) {
    m_maxFlaeche = zahlen[0];
    m_minBreite = zahlen[1];
    m_minHoehe = zahlen[2];
    m_maxBreite = zahlen[3];
    m_maxHoehe = zahlen[4];
    SetSeitenVerhaeltnis1(static_cast<int>(zahlen[5]), static_cast<int>(zahlen[6]));
    m_kantenLaenge = zahlen[7];
    SetSeitenVerhaeltnis2(static_cast<int>(zahlen[8]), static_cast<int>(zahlen[9]));
  }

  // Field by field; doubles by value, a NaN equal to a NaN.
  bool Equals(const V_GlasMassgrenzen& other) const;

 private:
  static double Ratio(int zaehler, int nenner) {
    return nenner > 0 ? static_cast<double>(zaehler) / static_cast<double>(nenner) : 0.0;
  }

  bool m_aktiv = false;
  double m_maxFlaeche = 0.0;
  double m_minBreite = 0.0;
  double m_minHoehe = 0.0;
  double m_maxBreite = 0.0;
  double m_maxHoehe = 0.0;
  std::int32_t m_sv1Zaehler = 0;
  std::int32_t m_sv1Nenner = 0;
  double m_kantenLaenge = 0.0;
  std::int32_t m_sv2Zaehler = 0;
  std::int32_t m_sv2Nenner = 0;
};

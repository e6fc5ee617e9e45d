// V_GlasProduktReplacement: what a standard-glass mapping replaces in its glass product when the
// mapping's replace flag is set: the short names of the glasses of panes 1 to 4 with a thickness
// and a turned flag each, the short names of the gas fillings of cavities 1 to 3 with a width each,
// the short names of the spacer and of the secondary seal, a set of product properties and a set of
// technical values. Defaults: empty names, thicknesses and widths 0, not turned, every property
// and technical value null.
//
// Archive form (inside the standard-glass mapping's archive, version 2; platform/panecore/README.md):
// four panes (String key, Double thickness, Bool turned), three cavities (String key, Double
// width), String spacer key, String seal key, ten properties and eight technical values, each a
// UByte null mark (0 null, 1 set) followed by the value when set (Int32 for the properties and the
// resistance class, Double for the technical values). Texts hold at most kMaxKeyChars characters.
#pragma once

#include "fnd/VArchive.h"
#include "fnd/VLStringW.h"
#include "panecore/IGlasDataObject.h"
#include "panecore/VGlasEigenschaften.h"
#include "panecore/VGlasTechnischeWerte.h"

class PANECORE_API V_GlasProduktReplacement : public IGlasDataObject {
 public:
  static constexpr int kAnzahlScheiben = 4;
  static constexpr int kAnzahlSZR = 3;
  static constexpr int kMaxKeyChars = 100;

  V_GlasProduktReplacement() = default;
  V_GlasProduktReplacement(const V_GlasProduktReplacement&) = default;
  V_GlasProduktReplacement& operator=(const V_GlasProduktReplacement&) = default;
  ~V_GlasProduktReplacement() override;

  V_LStringW ClassName() const override { return L"V_GlasProduktReplacement"; }
  V_GlasProduktReplacement* CreateCopy() const override { return new V_GlasProduktReplacement(*this); }

  // Panes 1 to 4 and cavities 1 to 3; another number answers the default and sets nothing.
  const V_LStringW& GetScheibeKey(int nummer) const;
  double GetScheibeDicke(int nummer) const;
  bool IsScheibeGedreht(int nummer) const;
  void SetScheibe(int nummer, const V_LStringW& key, double dicke, bool gedreht);
  const V_LStringW& GetSZRGasFuellungKey(int nummer) const;
  double GetSZRDicke(int nummer) const;
  void SetSZR(int nummer, const V_LStringW& gasFuellungKey, double dicke);

  const V_LStringW& GetScheibe1_Key() const { return GetScheibeKey(1); }
  const V_LStringW& GetScheibe2_Key() const { return GetScheibeKey(2); }
  const V_LStringW& GetScheibe3_Key() const { return GetScheibeKey(3); }
  const V_LStringW& GetScheibe4_Key() const { return GetScheibeKey(4); }
  const V_LStringW& GetSZR1_GasFuellungKey() const { return GetSZRGasFuellungKey(1); }
  const V_LStringW& GetSZR2_GasFuellungKey() const { return GetSZRGasFuellungKey(2); }
  const V_LStringW& GetSZR3_GasFuellungKey() const { return GetSZRGasFuellungKey(3); }

  const V_LStringW& GetAbstandhalterKey() const { return m_abstandhalterKey; }
  void SetAbstandhalterKey(const V_LStringW& key) { m_abstandhalterKey = key; }
  const V_LStringW& GetSekundaerdichtungKey() const { return m_sekundaerdichtungKey; }
  void SetSekundaerdichtungKey(const V_LStringW& key) { m_sekundaerdichtungKey = key; }

  V_GlasProduktEigenschaften& GetEigenschaften() { return m_eigenschaften; }
  const V_GlasProduktEigenschaften& GetEigenschaften() const { return m_eigenschaften; }
  V_GlasTechnischeWerte& GetTechnischeWerte() { return m_technischeWerte; }
  const V_GlasTechnischeWerte& GetTechnischeWerte() const { return m_technischeWerte; }

  // The fields as the archive form above; Load reads into this object and answers false for a
  // text that is too long, a null mark other than 0 and 1, or an archive that ends early (the
  // caller then drops the object).
  void Store(V_Archive& archive) const;
  bool Load(V_ArchiveReader& reader);

  bool Equals(const V_GlasProduktReplacement& other) const;

 private:
  struct Scheibe {
    V_LStringW key;
    double dicke = 0.0;
    bool gedreht = false;
  };
  struct SZR {
    V_LStringW key;
    double dicke = 0.0;
  };
  Scheibe m_scheiben[kAnzahlScheiben];
  SZR m_szr[kAnzahlSZR];
  V_LStringW m_abstandhalterKey;
  V_LStringW m_sekundaerdichtungKey;
  V_GlasProduktEigenschaften m_eigenschaften;
  V_GlasTechnischeWerte m_technischeWerte;
};

// V_GlasPreisgruppe: a named price of one supplier (the data object of V_GlasBO_Preisgruppe), which
// gas fillings, glasses, secondary seals and products refer to by the group's kid: kid, supplier kid,
// short, long and text name, and the price.
//
// V_GlasRabattgruppe: its twin, a named discount rate of one supplier (the data object of
// V_GlasBO_Rabattgruppe): the same kids and names and the rate (a double, kept as given).
//
// Defaults: the kids given to the constructor, empty names, price 0, rate 0.0.
//
// Archives (columns GPG_BLOB, GRG_BLOB): the opaque form of V_GlasArchive, tags "GPRG" and "GRBG",
// version 1: the library keeps the byte block as it is and stores it back unchanged. Layout and
// limits: platform/panecore/README.md.
#pragma once

#include "fnd/VArchive.h"
#include "fnd/VCurrency.h"
#include "panecore/VGlasArchivInhalt.h"
#include "panecore/VGlasBenanntesObjekt.h"

class PANECORE_API V_GlasPreisgruppe : public V_GlasLieferantenObjekt {
 public:
  static constexpr V_GlasArchiveFormat kArchiveFormat{L"V_GlasPreisgruppe", MakeGlasArchiveTag('G', 'P', 'R', 'G'), 1};

  explicit V_GlasPreisgruppe(V_ID kid = V_ID(), V_ID idLieferant = V_ID())
      : V_GlasLieferantenObjekt(kid, idLieferant) {}
  V_GlasPreisgruppe(const V_GlasPreisgruppe&) = default;
  V_GlasPreisgruppe& operator=(const V_GlasPreisgruppe&) = default;
  ~V_GlasPreisgruppe() override;

  V_LStringW ClassName() const override { return L"V_GlasPreisgruppe"; }
  V_GlasPreisgruppe* CreateCopy() const override { return new V_GlasPreisgruppe(*this); }

  const V_Currency& GetPreis() const { return m_preis; }
  void SetPreis(const V_Currency& preis) { m_preis = preis; }

  // The archived content: empty after a null, empty or refused archive (refusals are reported).
  bool SetDataFromArchive(const V_ArchiveRef& archive) { return m_archiv.Load(archive); }
  void StoreToArchive(V_Archive& archive) const { m_archiv.Store(archive); }
  V_GlasArchivInhalt& GetArchivInhalt() { return m_archiv; }
  const V_GlasArchivInhalt& GetArchivInhalt() const { return m_archiv; }

  bool Equals(const V_GlasPreisgruppe& other) const {
    return SameLieferantenObjekt(other) && m_preis == other.m_preis && m_archiv == other.m_archiv;
  }

 private:
  V_Currency m_preis;
  V_GlasArchivInhalt m_archiv{kArchiveFormat};
};

class PANECORE_API V_GlasRabattgruppe : public V_GlasLieferantenObjekt {
 public:
  static constexpr V_GlasArchiveFormat kArchiveFormat{L"V_GlasRabattgruppe", MakeGlasArchiveTag('G', 'R', 'B', 'G'), 1};

  explicit V_GlasRabattgruppe(V_ID kid = V_ID(), V_ID idLieferant = V_ID())
      : V_GlasLieferantenObjekt(kid, idLieferant) {}
  V_GlasRabattgruppe(const V_GlasRabattgruppe&) = default;
  V_GlasRabattgruppe& operator=(const V_GlasRabattgruppe&) = default;
  ~V_GlasRabattgruppe() override;

  V_LStringW ClassName() const override { return L"V_GlasRabattgruppe"; }
  V_GlasRabattgruppe* CreateCopy() const override { return new V_GlasRabattgruppe(*this); }

  // The discount rate, kept as given (the business object writes it straight from its column).
  double GetRabattSatz() const { return m_rabattSatz; }
  void SetRabattSatz(double satz) { m_rabattSatz = satz; }

  bool SetDataFromArchive(const V_ArchiveRef& archive) { return m_archiv.Load(archive); }
  void StoreToArchive(V_Archive& archive) const { m_archiv.Store(archive); }
  V_GlasArchivInhalt& GetArchivInhalt() { return m_archiv; }
  const V_GlasArchivInhalt& GetArchivInhalt() const { return m_archiv; }

  bool Equals(const V_GlasRabattgruppe& other) const;

 private:
  double m_rabattSatz = 0.0;
  V_GlasArchivInhalt m_archiv{kArchiveFormat};
};

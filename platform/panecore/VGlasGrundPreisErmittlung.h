// V_GlasGrundPreisErmittlung: a supplier's scheme for the base price of a glass (the data object of
// V_GlasBO_GrundPreisErmittlung): kid, supplier kid, short, long and text name, the active flag, the
// grid step, the mode of the size-surcharge calculation (1 or 2), and three archives: the further
// data, the price-determination list and the size-surcharge list.
//
// Every value handed to a setter is kept as given; the business object maps a stored mode with
// kGroessenZuschlagBerechnung (2 stays 2, any other value gives 1) before it sets it. Defaults: the
// kids given to the constructor, empty names, not active, grid step 0, mode 1, empty archives.
//
// Archives (columns GGE_BLOB, GGE_PREISERMITTLUNGLISTE, GGE_GROESSENZUSCHLAGLISTE), each in the
// opaque form of V_GlasArchive, version 1, with tags "GGPE", "GPEL" and "GGZL": the library keeps
// each byte block as it is and stores it back unchanged. The two lists have a version 2 with their
// decoded entries (V_GlasPreisermittlungListe, V_GlasGroessenZuschlagListe), written when there are
// entries; version 1 still reads (no entries, the block kept). Layout and limits:
// platform/panecore/README.md.
#pragma once

#include "fnd/VArchive.h"
#include "panecore/VGlasArchivInhalt.h"
#include "panecore/VGlasBenanntesObjekt.h"
#include "panecore/VGlasPreis.h"
#include "panecore/VGlasWerteBereich.h"

class PANECORE_API V_GlasGrundPreisErmittlung : public V_GlasLieferantenObjekt {
 public:
  static constexpr V_GlasArchiveFormat kArchiveFormat{L"V_GlasGrundPreisErmittlung",
                                                      MakeGlasArchiveTag('G', 'G', 'P', 'E'), 1};
  static constexpr V_GlasArchiveFormat kPreisermittlungListeFormat{
      L"V_GlasGrundPreisErmittlung (price-determination list)", MakeGlasArchiveTag('G', 'P', 'E', 'L'), 1};
  static constexpr V_GlasArchiveFormat kGroessenZuschlagListeFormat{L"V_GlasGrundPreisErmittlung (size-surcharge list)",
                                                                    MakeGlasArchiveTag('G', 'G', 'Z', 'L'), 1};
  // The size-surcharge calculation modes the object knows: 1 and 2; anything else is taken for 1.
  static constexpr V_GlasWerteBereich kGroessenZuschlagBerechnung{2, 2, 1};

  explicit V_GlasGrundPreisErmittlung(V_ID kid = V_ID(), V_ID idLieferant = V_ID())
      : V_GlasLieferantenObjekt(kid, idLieferant) {}
  V_GlasGrundPreisErmittlung(const V_GlasGrundPreisErmittlung&) = default;
  V_GlasGrundPreisErmittlung& operator=(const V_GlasGrundPreisErmittlung&) = default;
  ~V_GlasGrundPreisErmittlung() override;

  V_LStringW ClassName() const override { return L"V_GlasGrundPreisErmittlung"; }
  V_GlasGrundPreisErmittlung* CreateCopy() const override { return new V_GlasGrundPreisErmittlung(*this); }

  bool IsAktiv() const { return m_aktiv; }
  void SetAktiv(bool active) { m_aktiv = active; }
  int GetRastersprung() const { return m_rastersprung; }
  void SetRastersprung(int step) { m_rastersprung = step; }
  int GetGroessenZuschlagBerechnung() const { return m_groessenZuschlagBerechnung; }
  void SetGroessenZuschlagBerechnung(int mode) { m_groessenZuschlagBerechnung = mode; }

  // Restores the three archives in this argument order: the further data, the price-determination
  // list, the size-surcharge list. Each is read on its own: a null or empty one empties its content,
  // a refused one too (reported). False when any of the three was refused.
  bool SetDataFromArchive(const V_ArchiveRef& archive, const V_ArchiveRef& preisermittlungListe,
                          const V_ArchiveRef& groessenZuschlagListe);
  void StoreToArchive(V_Archive& archive) const { m_archiv.Store(archive); }
  void StorePreisermittlungListe(V_Archive& archive) const;
  void StoreGroessenZuschlagListe(V_Archive& archive) const;

  V_GlasArchivInhalt& GetArchivInhalt() { return m_archiv; }
  const V_GlasArchivInhalt& GetArchivInhalt() const { return m_archiv; }
  V_GlasArchivInhalt& GetPreisermittlungListe() { return m_preisermittlungListe; }
  const V_GlasArchivInhalt& GetPreisermittlungListe() const { return m_preisermittlungListe; }
  V_GlasArchivInhalt& GetGroessenZuschlagListe() { return m_groessenZuschlagListe; }
  const V_GlasArchivInhalt& GetGroessenZuschlagListe() const { return m_groessenZuschlagListe; }

  bool Equals(const V_GlasGrundPreisErmittlung& other) const;

  // The decoded lists: the price determinations and the size surcharges, in list order.
  static constexpr V_GlasArchiveFormat kPreisermittlungenFormat{
      L"V_GlasGrundPreisErmittlung (price-determination list)", MakeGlasArchiveTag('G', 'P', 'E', 'L'), 2};
  static constexpr V_GlasArchiveFormat kGroessenZuschlaegeFormat{L"V_GlasGrundPreisErmittlung (size-surcharge list)",
                                                                 MakeGlasArchiveTag('G', 'G', 'Z', 'L'), 2};
  V_GlasPreisermittlungListe& GetPreisermittlungen() { return m_preisermittlungen; }
  const V_GlasPreisermittlungListe& GetPreisermittlungen() const { return m_preisermittlungen; }
  V_GlasGroessenZuschlagListe& GetGroessenZuschlaege() { return m_groessenZuschlaege; }
  const V_GlasGroessenZuschlagListe& GetGroessenZuschlaege() const { return m_groessenZuschlaege; }

 private:
  bool m_aktiv = false;
  int m_rastersprung = 0;
  int m_groessenZuschlagBerechnung = 1;
  V_GlasArchivInhalt m_archiv{kArchiveFormat};
  V_GlasArchivInhalt m_preisermittlungListe{kPreisermittlungListeFormat};
  V_GlasArchivInhalt m_groessenZuschlagListe{kGroessenZuschlagListeFormat};
  // Decoded entries.
  V_GlasPreisermittlungListe m_preisermittlungen;
  V_GlasGroessenZuschlagListe m_groessenZuschlaege;
};

// V_GlasBeschichtung: a coating as the controllers see it (the data object of V_GlasBO_Beschichtung):
// kid, supplier kid, short, long and text name, active flag, print texts by language, and one side
// code per pane position 1 to 4 (4: the coated face points outwards, 5: inwards, any other code: the
// coating does not apply at that position; codes are kept as given).
//
// Defaults: the kids given to the constructor, empty texts, not active, every side code 0.
//
// Archive (column GBS_BLOB), tag "GBES", version 1: the print texts (a text map), then the four side
// codes as int32, position 1 first. Layout and limits: platform/panecore/README.md.
#pragma once

#include "fnd/VArchive.h"
#include "panecore/VGlasArchive.h"
#include "panecore/VGlasKomponente.h"

class PANECORE_API V_GlasBeschichtung : public V_GlasKomponente {
 public:
  static constexpr V_GlasArchiveFormat kArchiveFormat{L"V_GlasBeschichtung", MakeGlasArchiveTag('G', 'B', 'E', 'S'), 1};
  static constexpr int kAnzahlPositionen = 4;

  explicit V_GlasBeschichtung(V_ID kid = V_ID(), V_ID idLieferant = V_ID()) : V_GlasKomponente(kid, idLieferant) {}
  V_GlasBeschichtung(const V_GlasBeschichtung&) = default;
  V_GlasBeschichtung& operator=(const V_GlasBeschichtung&) = default;
  ~V_GlasBeschichtung() override;

  V_LStringW ClassName() const override { return L"V_GlasBeschichtung"; }
  V_GlasBeschichtung* CreateCopy() const override { return new V_GlasBeschichtung(*this); }
  // Copies every value of this coating into target (the writers fill coatings made by the caller).
  void CopyDataTo(V_GlasBeschichtung& target) const { target = *this; }

  // The side code at pane position 1 to 4; 0 for another position (where setting does nothing).
  int GetSeite(int position) const;
  void SetSeite(int position, int code);

  // Restores the print texts and side codes; a null or empty archive resets them to the defaults
  // (true), a refused one too (false, reported).
  bool SetDataFromArchive(const V_ArchiveRef& archive);
  void StoreToArchive(V_Archive& archive) const;

  bool Equals(const V_GlasBeschichtung& other) const;

 private:
  int m_seiten[kAnzahlPositionen] = {0, 0, 0, 0};
};

// V_GlasBO_DruckTextaufbau: one print-text layout, one row of GLAS_DRUCKTEXTAUFBAU: the layout's
// names, active flag and standard-layout number (GDT_SYSTEM, exchanged as "textstd"); its text
// sections travel in the blob, the archive of the data object V_GlasDruckTextaufbau.
//
// A standard-layout number read from an item, and the number handed to the data object, is kept when
// it is 1 to 6 and becomes 0 otherwise; the row and the exchange writer carry the stored number as it
// is. SetEmpty keeps the blob.
#pragma once

#include <cstdint>
#include <memory>

#include "bo/core/VGlasBoDescription.h"
#include "bo/core/VGlasBoListe.h"
#include "bo/core/VGlasBoStorable.h"
#include "panecore/VGlasDruckTextaufbau.h"

struct V_GlasBO_DruckTextaufbauRow {
  X_String kurzBez;       // GDT_KURZBEZ
  X_String langBez;       // GDT_LANGBEZ
  X_String bezeichnungT;  // GDT_BEZEICHNUNGT
  X_Int32 aktiv;          // GDT_AKTIV, 0 no, else yes
  X_Int32 system;         // GDT_SYSTEM, the standard-layout number: 0 ordinary, 1 to 6 standard
  X_Blob blob;            // GDT_BLOB, the data object's text sections
};

class V_GlasBO_DruckTextaufbauListe;

class V_GlasBO_DruckTextaufbau final
    : public V_GlasBoStorable<V_GlasBO_DruckTextaufbau, V_GlasBO_DruckTextaufbauRow, V_GlasDruckTextaufbau> {
 public:
  using Liste = V_GlasBO_DruckTextaufbauListe;
  using V_GlasBoStorable::V_GlasBoStorable;
  ~V_GlasBO_DruckTextaufbau() override;

  static const V_GlasBoDescription<V_GlasBO_DruckTextaufbauRow>& Description();

  static V_LStringW GetColNameKurzBez() { return L"GDT_KURZBEZ"; }
  static V_LStringW GetColNameLangBez() { return L"GDT_LANGBEZ"; }
  static V_LStringW GetColNameAktiv() { return L"GDT_AKTIV"; }
  static V_LStringW GetColNameSystem() { return L"GDT_SYSTEM"; }

  // The standard-layout mapping: 1 to 6 stay, every other number becomes 0.
  static std::int32_t ToStandardLayout(std::int32_t number) { return number >= 1 && number <= 6 ? number : 0; }

 private:
  friend V_GlasBoStorable;
  std::unique_ptr<V_GlasDruckTextaufbau> MakeDataObject() const;
};

class V_GlasBO_DruckTextaufbauListe final : public V_GlasBoListe<V_GlasBO_DruckTextaufbau> {
 public:
  using V_GlasBoListe::V_GlasBoListe;
  ~V_GlasBO_DruckTextaufbauListe() override;

  // The first layout, from index 0 on, with that kid; null when none has it. The list keeps it.
  V_GlasBO_DruckTextaufbau* GetElementByKid(const V_ID& kid) const;
};

// V_GlasDruckTextaufbau: a print-text layout as the product controllers see it (the data object of
// V_GlasBO_DruckTextaufbau), with its three lists of text sections: 1 entry text, 2 production text,
// 3 order text. A text section (V_GlasTextAbschnitt) is a condition over the check-up items
// (V_CheckupObject) and template texts by language.
//
// Archive of the layout (column GDT_BLOB), tag "GDTA", version 1:
//   the entry, production and order section lists, each:  uint32 count, then per section
//     condition  uint32 byte count, the condition block (V_CheckupObject; empty: no condition)
//     texts      V_GlasTextMap form (uint32 count, then key and text per entry)
// A list of more than kMaxAbschnitte sections, or a condition block that V_CheckupObject refuses,
// refuses the archive. After a null, empty or refused archive the three lists are empty.
//
// Readable form of the lists (InhaltToExchangeItem, an item class of version 1): the sequences
// "eingabetexte", "produktionstexte" and "bestelltexte" of items "abschnitt", each "bedingung" (the
// condition's readable form, left out when it has no entries) and "texte" (one String per language,
// named by the language key). platform/panecore/README.md shows an example.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "fnd/VArchive.h"
#include "fnd/VId.h"
#include "fnd/VLStringW.h"
#include "fnd/VExchange.h"
#include "panecore/IGlasDataObject.h"
#include "panecore/VCheckupObject.h"
#include "panecore/VGlasArchive.h"
#include "panecore/VGlasObjectList.h"
#include "panecore/VGlasTextMap.h"

class PANECORE_API V_GlasTextAbschnitt : public IGlasDataObject {
 public:
  static constexpr std::size_t kMaxBedingungBytes = V_CheckupObject::kMaxBytes;
  static constexpr std::size_t kMinArchiveBytes = 8;  // empty condition and no texts

  V_GlasTextAbschnitt() = default;
  V_GlasTextAbschnitt(const V_GlasTextAbschnitt&) = default;
  V_GlasTextAbschnitt& operator=(const V_GlasTextAbschnitt&) = default;
  ~V_GlasTextAbschnitt() override;

  V_LStringW ClassName() const override { return L"V_GlasTextAbschnitt"; }
  V_GlasTextAbschnitt* CreateCopy() const override { return new V_GlasTextAbschnitt(*this); }

  // The condition; without entries the section applies to every product.
  V_CheckupObject& GetBedingung() { return m_bedingung; }
  const V_CheckupObject& GetBedingung() const { return m_bedingung; }
  void SetBedingung(V_CheckupObject bedingung) { m_bedingung = std::move(bedingung); }
  V_GlasTextMap& GetTexte() { return m_texte; }
  const V_GlasTextMap& GetTexte() const { return m_texte; }

  void Store(V_Archive& archive) const;
  // False when the record is truncated, or refused (then with the reason).
  bool Load(V_ArchiveReader& reader, V_LStringW& reason);
  bool Equals(const V_GlasTextAbschnitt& other) const {
    return m_bedingung == other.m_bedingung && m_texte == other.m_texte;
  }

 private:
  V_CheckupObject m_bedingung;
  V_GlasTextMap m_texte;
};

class PANECORE_API V_GlasTextAbschnittListe : public V_GlasObjectList<V_GlasTextAbschnitt> {
 public:
  static constexpr std::uint32_t kMaxAbschnitte = 4096;

  void Store(V_Archive& archive) const { StoreRecords(archive); }
  // name: how a refusal names the list ("the entry texts").
  bool Load(V_ArchiveReader& reader, const V_LStringW& name, V_LStringW& reason) {
    return LoadRecordsExplained(reader, kMaxAbschnitte, V_GlasTextAbschnitt::kMinArchiveBytes, name + L", section",
                                reason);
  }
};

class PANECORE_API V_GlasDruckTextaufbau : public IGlasDataObject {
 public:
  static constexpr V_GlasArchiveFormat kArchiveFormat{L"V_GlasDruckTextaufbau", MakeGlasArchiveTag('G', 'D', 'T', 'A'),
                                                      1};
  // The section lists by number.
  enum AT_TextArt : int { AT_EingabeText = 1, AT_ProduktionsText = 2, AT_BestellText = 3 };

  explicit V_GlasDruckTextaufbau(V_ID kid = V_ID()) : m_kid(kid) {}
  V_GlasDruckTextaufbau(const V_GlasDruckTextaufbau&) = default;
  V_GlasDruckTextaufbau& operator=(const V_GlasDruckTextaufbau&) = default;
  ~V_GlasDruckTextaufbau() override;

  V_LStringW ClassName() const override { return L"V_GlasDruckTextaufbau"; }
  V_GlasDruckTextaufbau* CreateCopy() const override { return new V_GlasDruckTextaufbau(*this); }

  const V_ID& GetKid() const { return m_kid; }
  void SetKid(const V_ID& kid) { m_kid = kid; }
  const V_LStringW& GetKurzBez() const { return m_kurzBez; }
  void SetKurzBez(const V_LStringW& text) { m_kurzBez = text; }
  const V_LStringW& GetLangBez() const { return m_langBez; }
  void SetLangBez(const V_LStringW& text) { m_langBez = text; }
  const V_LStringW& GetBezeichnungT() const { return m_bezeichnungT; }
  void SetBezeichnungT(const V_LStringW& text) { m_bezeichnungT = text; }
  bool IsAktiv() const { return m_aktiv; }
  void SetAktiv(bool active) { m_aktiv = active; }
  // The standard-layout number: 0 an ordinary layout, 1 to 6 the standard layout of that number.
  int GetTextStd() const { return m_textStd; }
  void SetTextStd(int number) { m_textStd = number; }

  // The section list of a text kind (1 to 3), or null for another number.
  V_GlasTextAbschnittListe* GetTextAbschnittListe(int textArt);
  const V_GlasTextAbschnittListe* GetTextAbschnittListe(int textArt) const;
  V_GlasTextAbschnittListe& GetEingabeTexte() { return m_listen[0]; }
  V_GlasTextAbschnittListe& GetProduktionsTexte() { return m_listen[1]; }
  V_GlasTextAbschnittListe& GetBestellTexte() { return m_listen[2]; }

  bool SetDataFromArchive(const V_ArchiveRef& archive);
  void StoreToArchive(V_Archive& archive) const;

  // The readable form of the three lists into item (see above); false for a null item.
  bool InhaltToExchangeItem(V_ExchangeItemClass* item) const;
  // Sets the three lists from their readable form. Anything else (another version, an unknown or
  // repeated key, a value of another type, a condition or text map that is refused, more than
  // kMaxAbschnitte sections) answers false with the lists unchanged and one text in the active
  // error handler.
  bool InhaltFromExchangeItem(const V_ExchangeItemClass* item);

 private:
  V_ID m_kid;
  V_LStringW m_kurzBez;
  V_LStringW m_langBez;
  V_LStringW m_bezeichnungT;
  bool m_aktiv = false;
  int m_textStd = 0;
  V_GlasTextAbschnittListe m_listen[3];  // entry, production, order texts
};

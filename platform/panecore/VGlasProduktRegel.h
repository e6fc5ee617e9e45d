// V_GlasProduktRegel: a supplier's product rule as the check-up sees it (the data object of
// V_GlasBO_ProduktRegel): names, active flag and two validator lists, the first one and the external
// one. A validator (V_GlasProduktValidator) has a kind (1, 2 or another value), a condition over the
// check-up items (V_CheckupObject) and message texts by language.
//
// Archive of the rule (column GPR_BLOB), tag "GPRR", version 1:
//   the first and the external validator list, each:  uint32 count, then per validator
//     kind       int32
//     condition  uint32 byte count, the condition block (V_CheckupObject; empty: no condition)
//     messages   V_GlasTextMap form
// A list of more than kMaxValidatoren validators, or a condition block that V_CheckupObject refuses,
// refuses the archive. After a null, empty or refused archive both lists are empty.
//
// Readable form of the lists (InhaltToExchangeItem, an item class of version 1): the sequences
// "validatoren" and "validatoren_extern" of items "validator", each "art" (Int32), "bedingung" (the
// condition's readable form, left out when it has no entries) and "meldungen" (one String per
// language, named by the language key). platform/panecore/README.md shows an example.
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

class PANECORE_API V_GlasProduktValidator : public IGlasDataObject {
 public:
  static constexpr std::size_t kMaxBedingungBytes = V_CheckupObject::kMaxBytes;
  static constexpr std::size_t kMinArchiveBytes = 12;  // kind, empty condition, no messages

  V_GlasProduktValidator() = default;
  V_GlasProduktValidator(const V_GlasProduktValidator&) = default;
  V_GlasProduktValidator& operator=(const V_GlasProduktValidator&) = default;
  ~V_GlasProduktValidator() override;

  V_LStringW ClassName() const override { return L"V_GlasProduktValidator"; }
  V_GlasProduktValidator* CreateCopy() const override { return new V_GlasProduktValidator(*this); }

  // 1 a note, 2 a hint, any other value an error.
  std::int32_t GetArt() const { return m_art; }
  void SetArt(std::int32_t art) { m_art = art; }
  V_CheckupObject& GetBedingung() { return m_bedingung; }
  const V_CheckupObject& GetBedingung() const { return m_bedingung; }
  void SetBedingung(V_CheckupObject bedingung) { m_bedingung = std::move(bedingung); }
  V_GlasTextMap& GetMeldungen() { return m_meldungen; }
  const V_GlasTextMap& GetMeldungen() const { return m_meldungen; }

  void Store(V_Archive& archive) const;
  // False when the record is truncated, or refused (then with the reason).
  bool Load(V_ArchiveReader& reader, V_LStringW& reason);
  bool Equals(const V_GlasProduktValidator& other) const {
    return m_art == other.m_art && m_bedingung == other.m_bedingung && m_meldungen == other.m_meldungen;
  }

 private:
  std::int32_t m_art = 0;
  V_CheckupObject m_bedingung;
  V_GlasTextMap m_meldungen;
};

class PANECORE_API V_GlasProduktValidatorListe : public V_GlasObjectList<V_GlasProduktValidator> {
 public:
  static constexpr std::uint32_t kMaxValidatoren = 4096;

  void Store(V_Archive& archive) const { StoreRecords(archive); }
  // name: how a refusal names the list ("the first list").
  bool Load(V_ArchiveReader& reader, const V_LStringW& name, V_LStringW& reason) {
    return LoadRecordsExplained(reader, kMaxValidatoren, V_GlasProduktValidator::kMinArchiveBytes,
                                name + L", validator", reason);
  }
};

class PANECORE_API V_GlasProduktRegel : public IGlasDataObject {
 public:
  static constexpr V_GlasArchiveFormat kArchiveFormat{L"V_GlasProduktRegel", MakeGlasArchiveTag('G', 'P', 'R', 'R'), 1};

  explicit V_GlasProduktRegel(V_ID kid = V_ID(), V_ID idLieferant = V_ID()) : m_kid(kid), m_idLieferant(idLieferant) {}
  V_GlasProduktRegel(const V_GlasProduktRegel&) = default;
  V_GlasProduktRegel& operator=(const V_GlasProduktRegel&) = default;
  ~V_GlasProduktRegel() override;

  V_LStringW ClassName() const override { return L"V_GlasProduktRegel"; }
  V_GlasProduktRegel* CreateCopy() const override { return new V_GlasProduktRegel(*this); }

  const V_ID& GetKid() const { return m_kid; }
  void SetKid(const V_ID& kid) { m_kid = kid; }
  const V_ID& GetIDLieferant() const { return m_idLieferant; }
  void SetIDLieferant(const V_ID& kid) { m_idLieferant = kid; }
  const V_LStringW& GetKurzBez() const { return m_kurzBez; }
  void SetKurzBez(const V_LStringW& text) { m_kurzBez = text; }
  const V_LStringW& GetLangBez() const { return m_langBez; }
  void SetLangBez(const V_LStringW& text) { m_langBez = text; }
  const V_LStringW& GetBezeichnungT() const { return m_bezeichnungT; }
  void SetBezeichnungT(const V_LStringW& text) { m_bezeichnungT = text; }
  bool IsAktiv() const { return m_aktiv; }
  void SetAktiv(bool active) { m_aktiv = active; }

  V_GlasProduktValidatorListe& GetValidatorListe() { return m_validatoren; }
  const V_GlasProduktValidatorListe& GetValidatorListe() const { return m_validatoren; }
  V_GlasProduktValidatorListe& GetValidatorListeExtern() { return m_validatorenExtern; }
  const V_GlasProduktValidatorListe& GetValidatorListeExtern() const { return m_validatorenExtern; }

  bool SetDataFromArchive(const V_ArchiveRef& archive);
  void StoreToArchive(V_Archive& archive) const;

  // The readable form of both lists into item (see above); false for a null item.
  bool InhaltToExchangeItem(V_ExchangeItemClass* item) const;
  // Sets both lists from their readable form. Anything else (another version, an unknown or repeated
  // key, a value of another type, a condition or text map that is refused, more than kMaxValidatoren
  // validators) answers false with the lists unchanged and one text in the active error handler.
  bool InhaltFromExchangeItem(const V_ExchangeItemClass* item);

 private:
  V_ID m_kid;
  V_ID m_idLieferant;
  V_LStringW m_kurzBez;
  V_LStringW m_langBez;
  V_LStringW m_bezeichnungT;
  bool m_aktiv = false;
  V_GlasProduktValidatorListe m_validatoren;
  V_GlasProduktValidatorListe m_validatorenExtern;
};

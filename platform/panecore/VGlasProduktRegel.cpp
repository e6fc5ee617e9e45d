/*
 * Moves a rule's two validator lists between memory and two stored forms, the binary archive and
 * the readable exchange item. Both readers fill temporary lists and move them into the members at
 * the end, so a half-read list never reaches the rule. They differ on failure: the archive path
 * empties both lists, the exchange path leaves them as they were. The archive holds the first list
 * before the external one, and its writer and reader must keep that order.
 */
#include "panecore/VGlasProduktRegel.h"

#include "panecore/VGlasInhaltExchange.h"

V_GlasProduktValidator::~V_GlasProduktValidator() = default;

void V_GlasProduktValidator::Store(V_Archive& archive) const {
  archive.StoreInt32(m_art);
  m_bedingung.Store(archive);
  m_meldungen.Store(archive);
}

// Reads into locals and assigns only after the last field, so a failed load leaves this validator
// unchanged. The order kind, condition, messages has to match Store.
bool V_GlasProduktValidator::Load(V_ArchiveReader& reader, V_LStringW& reason) {
  std::int32_t art = 0;
  V_CheckupObject bedingung;
  V_GlasTextMap meldungen;
  if (!reader.LoadInt32(art)) return false;
  V_LStringW why;
  if (!bedingung.Load(reader, why)) {
    if (!why.IsEmpty()) reason = L"its condition: " + why;
    return false;
  }
  if (!meldungen.Load(reader)) return false;
  m_art = art;
  m_bedingung = std::move(bedingung);
  m_meldungen = std::move(meldungen);
  return true;
}

V_GlasProduktRegel::~V_GlasProduktRegel() = default;

bool V_GlasProduktRegel::SetDataFromArchive(const V_ArchiveRef& archive) {
  V_GlasProduktValidatorListe validatoren;
  V_GlasProduktValidatorListe extern_;
  const auto result =
      V_GlasArchive::ReadExplained(archive, kArchiveFormat, [&](V_ArchiveReader& reader, std::uint8_t, V_LStringW& reason) {
        // The && stops after a failed first list, so the external one is not read from a wrong
        // position.
        return validatoren.Load(reader, L"the first list", reason) && extern_.Load(reader, L"the external list", reason);
      });
  if (result == V_GlasArchive::Result::Loaded) {
    m_validatoren = std::move(validatoren);
    m_validatorenExtern = std::move(extern_);
  } else {
    m_validatoren.RemoveAll();
    m_validatorenExtern.RemoveAll();
  }
  // A result that is neither Loaded nor Refused also returns true, with both lists empty.
  return result != V_GlasArchive::Result::Refused;
}

void V_GlasProduktRegel::StoreToArchive(V_Archive& archive) const {
  V_GlasArchive::WriteHeader(archive, kArchiveFormat);
  m_validatoren.Store(archive);
  m_validatorenExtern.Store(archive);
}

namespace {

constexpr const wchar_t* kListen[] = {L"validatoren", L"validatoren_extern"};

void WriteListe(V_ExchangeItemClass& item, const wchar_t* name, const V_GlasProduktValidatorListe& liste) {
  auto* sequence = new V_ExchangeItemSequence(name);
  // Attached while still empty and filled through the same pointer afterwards; the same goes for
  // each element below.
  item.AddItem(sequence);
  for (int n = 0; n < liste.GetCount(); ++n) {
    const V_GlasProduktValidator* v = liste.GetElementByIdx(n);
    auto* element = new V_ExchangeItemClass(L"validator");
    sequence->AddItem(element);
    element->AddValue(L"art", X_Int32(v->GetArt()));
    panecore_inhalt::WriteBedingung(*element, v->GetBedingung());
    panecore_inhalt::WriteTexte(*element, L"meldungen", v->GetMeldungen());
  }
}

bool ReadValidator(const V_ExchangeItemClass& item, const V_LStringW& where, V_GlasProduktValidatorListe& liste,
                   V_LStringW& reason) {
  // Entries follow the order of the key list, and one may be null: a missing art is refused here,
  // while the other two are passed on to their readers as found.
  std::vector<const V_ExchangeItem*> found;
  if (!panecore_inhalt::Children(item, {L"art", L"bedingung", L"meldungen"}, found, where, reason)) return false;
  const V_ExchangeValue* art = found[0] != nullptr ? found[0]->GetExchangeValue() : nullptr;
  if (art == nullptr || art->IsNull() || art->GetDataType() != AT_Int32) {
    reason = where + L"/art: an Int32 is needed";
    return false;
  }
  auto v = std::make_unique<V_GlasProduktValidator>();
  v->SetArt(art->GetInt32Value());
  if (!panecore_inhalt::ReadBedingung(found[1], v->GetBedingung(), where, reason) ||
      !panecore_inhalt::ReadTexte(found[2], v->GetMeldungen(), where, reason)) {
    return false;
  }
  liste.AddTail(std::move(v));
  return true;
}

}  // namespace

bool V_GlasProduktRegel::InhaltToExchangeItem(V_ExchangeItemClass* item) const {
  if (!panecore_inhalt::BeginWrite(item)) return false;
  WriteListe(*item, kListen[0], m_validatoren);
  WriteListe(*item, kListen[1], m_validatorenExtern);
  return true;
}

bool V_GlasProduktRegel::InhaltFromExchangeItem(const V_ExchangeItemClass* item) {
  V_GlasProduktValidatorListe listen[2];
  if (!panecore_inhalt::ReadListen(
          item, {kListen[0], kListen[1]}, L"validator", static_cast<int>(V_GlasProduktValidatorListe::kMaxValidatoren),
          [&](int liste, const V_ExchangeItemClass& element, const V_LStringW& where, V_LStringW& reason) {
            // The index liste follows the two keys given above: 0 fills the first list, 1 the
            // external one.
            return ReadValidator(element, where, listen[liste], reason);
          },
          ClassName())) {
    return false;
  }
  m_validatoren = std::move(listen[0]);
  m_validatorenExtern = std::move(listen[1]);
  return true;
}

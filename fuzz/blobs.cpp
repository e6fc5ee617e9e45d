// The blob readers of the data objects: the first byte chooses the class, the rest is the archive
// as the database or a host gives it. An archive is refused with a report or loaded whole; a
// loaded object stores an archive that loads again. One case reads a condition block alone: an
// accepted one stores and reads again alike, also through its readable form.
#include <cstdint>
#include <iterator>
#include <memory>

#include "FuzzTarget.h"
#include "fnd/VArchive.h"
#include "fnd/VError.h"
#include "panecore/VCheckupObject.h"
#include "panecore/VGlasAbstandshalter.h"
#include "panecore/VGlasDruckTextaufbau.h"
#include "panecore/VGlasGlas.h"
#include "panecore/VGlasGlasStufenVerbund.h"
#include "panecore/VGlasInSprosse.h"
#include "panecore/VGlasKantenbearbeitungen.h"
#include "panecore/VGlasKomponentenBasis.h"
#include "panecore/VGlasLieferant.h"
#include "panecore/VGlasLieferantenEinstellungen.h"
#include "panecore/VGlasProdukt.h"
#include "panecore/VGlasProduktRegel.h"
#include "panecore/VGlasSekundaerDichtung.h"
#include "panecore/VGlasStandardProdukt.h"

namespace {

template <class T>
void LoadAndStoreAgain(const V_ArchiveRef& archive) {
  T object;
  if (!object.SetDataFromArchive(archive)) return;
  const V_ArchiveRef stored = V_GlasArchive::ToArchive(object);
  T again;
  FuzzCheck(again.SetDataFromArchive(stored), "a stored archive loads again");
  FuzzCheck(V_GlasArchive::ToArchive(again)->Bytes() == stored->Bytes(), "storing is stable");
}

void LoadConditionBlock(const std::uint8_t* data, std::size_t size) {
  V_CheckupObject condition;
  V_LStringW reason;
  if (!condition.FromBytes(data, size, reason)) {
    FuzzCheck(!reason.IsEmpty() && condition.IsEmpty(), "a refused block says why and leaves no condition");
    return;
  }
  const std::vector<std::uint8_t> stored = condition.ToBytes();
  V_CheckupObject again;
  FuzzCheck(again.FromBytes(stored, reason) && again == condition, "a stored block reads again");
  FuzzCheck(again.ToBytes() == stored, "storing a block is stable");
  V_ExchangeItemClass item(L"bedingung");
  V_CheckupObject readable;
  FuzzCheck(condition.ToExchangeItem(&item) && readable.FromExchangeItem(item, reason) && readable == condition,
            "the readable form reads back");
  V_CheckupItemListe items;
  auto* p = new V_CheckupItem();
  p->SetStringValue(L"P", L"P");
  items.AddTail(p);
  V_Error error;
  condition.DoesMatch(items, error);
  FuzzCheck(error.IsEmpty(), "evaluation reports nothing");
}

using Reader = void (*)(const std::uint8_t* data, std::size_t size);

// An archive reader over the bytes after the first.
template <class T>
void LoadArchive(const std::uint8_t* data, std::size_t size) {
  LoadAndStoreAgain<T>(V_ArchiveRef(new V_Archive(data, size)));
}

// The first byte modulo the count chooses the reader.
constexpr Reader kReaders[] = {
    &LoadArchive<V_GlasLieferant>,
    &LoadArchive<V_GlasStandardProdukt>,
    &LoadArchive<V_GlasProduktVorlage>,
    &LoadArchive<V_GlasProduktVariante>,
    &LoadArchive<V_GlasProduktRegel>,
    &LoadArchive<V_GlasDruckTextaufbau>,
    // The further data of glasses and components (6 to 11).
    &LoadArchive<V_GlasOrnamentVerbundGlas>,
    &LoadArchive<V_GlasAbstandshalter>,
    &LoadArchive<V_GlasGlasStufenVerbund>,
    &LoadArchive<V_GlasRandeinfaerbungen>,
    &LoadArchive<V_GlasLieferantenEinstellungen>,
    &LoadArchive<V_GlasSekundaerDichtung>,
    // A condition block alone (12).
    &LoadConditionBlock,
    // The inner glazing bar, the glazing-bar base and the bar position (13 to 15).
    &LoadArchive<V_GlasInSprosse>,
    &LoadArchive<V_GlasSprossenBasis>,
    &LoadArchive<V_GlasSprossenParamBasis>,
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  V_Error reports;  // what the readers report goes here, not into the process's default handler
  V_ErrorHandlerCookie cookie(&reports);
  kReaders[data[0] % std::size(kReaders)](data + 1, size - 1);
  return 0;
}

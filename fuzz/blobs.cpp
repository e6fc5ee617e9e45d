// The blob readers of the data objects: the first byte chooses the class, the rest is the archive
// as the database or a host gives it. An archive is refused with a report or loaded whole; a
// loaded object stores an archive that loads again.
#include <cstdint>
#include <iterator>
#include <memory>

#include "FuzzTarget.h"
#include "fnd/VArchive.h"
#include "fnd/VError.h"
#include "panecore/VGlasAbstandshalter.h"
#include "panecore/VGlasDruckTextaufbau.h"
#include "panecore/VGlasGlas.h"
#include "panecore/VGlasGlasStufenVerbund.h"
#include "panecore/VGlasKantenbearbeitungen.h"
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

using Reader = void (*)(const V_ArchiveRef&);

// The first byte modulo the count chooses the reader.
constexpr Reader kReaders[] = {
    &LoadAndStoreAgain<V_GlasLieferant>,
    &LoadAndStoreAgain<V_GlasStandardProdukt>,
    &LoadAndStoreAgain<V_GlasProduktVorlage>,
    &LoadAndStoreAgain<V_GlasProduktVariante>,
    &LoadAndStoreAgain<V_GlasProduktRegel>,
    &LoadAndStoreAgain<V_GlasDruckTextaufbau>,
    // The further data of glasses and components (6 to 11).
    &LoadAndStoreAgain<V_GlasOrnamentVerbundGlas>,
    &LoadAndStoreAgain<V_GlasAbstandshalter>,
    &LoadAndStoreAgain<V_GlasGlasStufenVerbund>,
    &LoadAndStoreAgain<V_GlasRandeinfaerbungen>,
    &LoadAndStoreAgain<V_GlasLieferantenEinstellungen>,
    &LoadAndStoreAgain<V_GlasSekundaerDichtung>,
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  V_Error reports;  // what the readers report goes here, not into the process's default handler
  V_ErrorHandlerCookie cookie(&reports);
  const V_ArchiveRef archive(new V_Archive(data + 1, size - 1));
  kReaders[data[0] % std::size(kReaders)](archive);
  return 0;
}

// The blob readers of the data objects: the first byte chooses the class, the rest is the archive
// as the database or a host gives it. An archive is refused with a report or loaded whole; a
// loaded object stores an archive that loads again.
#include <cstdint>
#include <memory>

#include "FuzzTarget.h"
#include "fnd/VArchive.h"
#include "fnd/VError.h"
#include "panecore/VGlasDruckTextaufbau.h"
#include "panecore/VGlasLieferant.h"
#include "panecore/VGlasProdukt.h"
#include "panecore/VGlasProduktRegel.h"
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  V_Error reports;  // what the readers report goes here, not into the process's default handler
  V_ErrorHandlerCookie cookie(&reports);
  const V_ArchiveRef archive(new V_Archive(data + 1, size - 1));
  switch (data[0] % 6) {
    case 0: LoadAndStoreAgain<V_GlasLieferant>(archive); break;
    case 1: LoadAndStoreAgain<V_GlasStandardProdukt>(archive); break;
    case 2: LoadAndStoreAgain<V_GlasProduktVorlage>(archive); break;
    case 3: LoadAndStoreAgain<V_GlasProduktVariante>(archive); break;
    case 4: LoadAndStoreAgain<V_GlasProduktRegel>(archive); break;
    default: LoadAndStoreAgain<V_GlasDruckTextaufbau>(archive); break;
  }
  return 0;
}

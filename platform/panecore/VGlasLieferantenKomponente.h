// V_GlasLieferantenKomponente: what the data objects of a supplier's components share (spacer bar,
// secondary seal, gas filling, inner glazing bar and the further components): what every component
// has (V_GlasKomponente) and the delivery time.
//
// The business object builds the object from its row: the two kids through the constructor, the
// texts through their setters, the active flag and the delivery time in place. The print texts and
// the further data of each kind come from the row's archive (SetDataFromArchive of the kind).
// Defaults: invalid kids, empty texts, not active, delivery time 0.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "fnd/VArchive.h"
#include "fnd/VId.h"
#include "fnd/VLStringW.h"
#include "panecore/IGlasDataObject.h"
#include "panecore/VGlasArchive.h"
#include "panecore/VGlasKomponente.h"
#include "panecore/VGlasObjectList.h"
#include "panecore/VGlasTextMap.h"

// Further data of a component that the library keeps without reading it (a count-prefixed byte
// block at the end of the component's archive); stored back unchanged.
struct PANECORE_API V_GlasWeitereDaten {
  static constexpr std::size_t kMaxBytes = 8u << 20;

  std::vector<std::uint8_t> bytes;

  void Store(V_Archive& archive) const { V_GlasArchive::StoreBlock(archive, bytes); }
  bool Load(V_ArchiveReader& reader) { return V_GlasArchive::LoadBlock(reader, bytes, kMaxBytes); }
  friend bool operator==(const V_GlasWeitereDaten&, const V_GlasWeitereDaten&) = default;
};

// The archived content of a component whose archive gained one list before the further data in
// version 2 (version 1: the further data alone).
template <class Liste>
struct V_GlasListeUndWeitereDaten {
  Liste liste;
  V_GlasWeitereDaten weitere;

  void Store(V_Archive& archive) const {
    liste.Store(archive);
    weitere.Store(archive);
  }
  bool Load(V_ArchiveReader& reader, std::uint8_t version) {
    return (version < 2 || liste.Load(reader)) && weitere.Load(reader);
  }
};

// The archive of a component: the envelope, the print texts, then the kind's content
// (Content::Store / Content::Load; a content whose form has versions reads with
// Content::Load(reader, version)). A refused archive resets texts and content to their defaults.
struct V_GlasKomponentenArchiv {
  template <class Content>
  static bool Load(const V_ArchiveRef& archive, const V_GlasArchiveFormat& format, V_GlasTextMap& texte,
                   Content& content) {
    V_GlasTextMap loadedTexte;
    Content loaded;
    const auto result = V_GlasArchive::Read(archive, format, [&](V_ArchiveReader& reader, std::uint8_t version) {
      if (!loadedTexte.Load(reader)) return false;
      if constexpr (requires { loaded.Load(reader, version); }) {
        return loaded.Load(reader, version);
      } else {
        return loaded.Load(reader);
      }
    });
    if (result == V_GlasArchive::Result::Loaded) {
      texte = std::move(loadedTexte);
      content = std::move(loaded);
    } else {
      texte.RemoveAll();
      content = Content();
    }
    return result != V_GlasArchive::Result::Refused;
  }
  template <class Content>
  static void Store(V_Archive& archive, const V_GlasArchiveFormat& format, const V_GlasTextMap& texte,
                    const Content& content) {
    V_GlasArchive::WriteHeader(archive, format);
    texte.Store(archive);
    content.Store(archive);
  }
};

// A component's list of records (colours, surcharges, thicknesses): an owning list whose look-ups
// answer the first element that matches, or null. Store / Load give its archive form.
template <class T, std::uint32_t MaxCount>
class V_GlasKomponentenListe : public V_GlasObjectList<T> {
 public:
  static constexpr std::uint32_t kMaxCount = MaxCount;

  void Store(V_Archive& archive) const { this->StoreRecords(archive); }
  bool Load(V_ArchiveReader& reader) { return this->LoadRecords(reader, MaxCount, T::kMinArchiveBytes); }
  // For records whose form has versions: T::Load(reader, version) reads each.
  bool Load(V_ArchiveReader& reader, std::uint8_t version) {
    return this->LoadRecords(reader, MaxCount, T::kMinArchiveBytes,
                             [version](T& record, V_ArchiveReader& from, std::uint32_t) { return record.Load(from, version); });
  }
  friend bool operator==(const V_GlasKomponentenListe& a, const V_GlasKomponentenListe& b) {
    return a.ElementsEqual(b);
  }

 protected:
  template <class Match>
  const T* FindFirst(Match match) const {
    for (const auto& item : this->m_items) {
      if (match(*item)) return item.get();
    }
    return nullptr;
  }
};

class PANECORE_API V_GlasLieferantenKomponente : public V_GlasKomponente {
 public:
  ~V_GlasLieferantenKomponente() override;

  int GetLieferzeit() const { return m_lieferzeit; }
  void SetLieferzeit(int lieferzeit) { m_lieferzeit = lieferzeit; }

  // The print texts by language, from the archive (the base's print texts).
  V_GlasTextMap& GetTexte() { return GetDruckTexte(); }
  const V_GlasTextMap& GetTexte() const { return GetDruckTexte(); }

 protected:
  template <class Content>
  bool LoadArchive(const V_ArchiveRef& archive, const V_GlasArchiveFormat& format, Content& content) {
    return V_GlasKomponentenArchiv::Load(archive, format, GetDruckTexte(), content);
  }
  template <class Content>
  void StoreArchive(V_Archive& archive, const V_GlasArchiveFormat& format, const Content& content) const {
    V_GlasKomponentenArchiv::Store(archive, format, GetDruckTexte(), content);
  }

  V_GlasLieferantenKomponente(V_ID kid, V_ID idLieferant) : V_GlasKomponente(kid, idLieferant) {}
  V_GlasLieferantenKomponente(const V_GlasLieferantenKomponente&) = default;
  V_GlasLieferantenKomponente& operator=(const V_GlasLieferantenKomponente&) = default;

 private:
  int m_lieferzeit = 0;
};

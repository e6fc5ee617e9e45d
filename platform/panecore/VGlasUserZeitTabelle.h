// V_GlasUserZeitTabelle: a named, user-defined working-time table (the data object of
// V_GlasBO_GlasUserZeitTabelle): kid, short, long and text name, and the table itself, which lives
// entirely in the archive. Working-time filters name such a table by its kid.
//
// Archive (column GUZ_BLOB): the opaque form of V_GlasArchive, tag "GUZT", version 1: the entries
// are kept as stored until the working-time evaluation decodes them in a later version. Layout and
// limits: platform/panecore/README.md.
#pragma once

#include "fnd/VArchive.h"
#include "panecore/VGlasArchivInhalt.h"
#include "panecore/VGlasBenanntesObjekt.h"

class PANECORE_API V_GlasUserZeitTabelle : public V_GlasBenanntesObjekt {
 public:
  static constexpr V_GlasArchiveFormat kArchiveFormat{L"V_GlasUserZeitTabelle", MakeGlasArchiveTag('G', 'U', 'Z', 'T'),
                                                      1};

  explicit V_GlasUserZeitTabelle(V_ID kid = V_ID()) : V_GlasBenanntesObjekt(kid) {}
  V_GlasUserZeitTabelle(const V_GlasUserZeitTabelle&) = default;
  V_GlasUserZeitTabelle& operator=(const V_GlasUserZeitTabelle&) = default;
  ~V_GlasUserZeitTabelle() override;

  V_LStringW ClassName() const override { return L"V_GlasUserZeitTabelle"; }
  V_GlasUserZeitTabelle* CreateCopy() const override { return new V_GlasUserZeitTabelle(*this); }

  bool SetDataFromArchive(const V_ArchiveRef& archive) { return m_archiv.Load(archive); }
  void StoreToArchive(V_Archive& archive) const { m_archiv.Store(archive); }
  V_GlasArchivInhalt& GetArchivInhalt() { return m_archiv; }
  const V_GlasArchivInhalt& GetArchivInhalt() const { return m_archiv; }

  bool Equals(const V_GlasUserZeitTabelle& other) const { return SameNames(other) && m_archiv == other.m_archiv; }

 private:
  V_GlasArchivInhalt m_archiv{kArchiveFormat};
};

// V_GlasSondererlaubnis: a special permission granted to a user (the data object of
// V_GlasBO_Sondererlaubnis): its kid, the kid of the user it belongs to, and the content of the
// permission in the archive. The library decides nothing by that content and never writes it to a
// log: granting a permission is the host's matter.
//
// Archive (column GSE_BLOB): the opaque form of V_GlasArchive, tag "GSER", version 1. Layout and
// limits: platform/panecore/README.md.
#pragma once

#include "fnd/VArchive.h"
#include "fnd/VId.h"
#include "panecore/IGlasDataObject.h"
#include "panecore/VGlasArchivInhalt.h"

class PANECORE_API V_GlasSondererlaubnis : public IGlasDataObject {
 public:
  static constexpr V_GlasArchiveFormat kArchiveFormat{L"V_GlasSondererlaubnis", MakeGlasArchiveTag('G', 'S', 'E', 'R'),
                                                      1};

  explicit V_GlasSondererlaubnis(V_ID kid = V_ID()) : m_kid(kid) {}
  V_GlasSondererlaubnis(const V_GlasSondererlaubnis&) = default;
  V_GlasSondererlaubnis& operator=(const V_GlasSondererlaubnis&) = default;
  ~V_GlasSondererlaubnis() override;

  V_LStringW ClassName() const override { return L"V_GlasSondererlaubnis"; }
  V_GlasSondererlaubnis* CreateCopy() const override { return new V_GlasSondererlaubnis(*this); }

  const V_ID& GetKid() const { return m_kid; }
  void SetKid(const V_ID& kid) { m_kid = kid; }
  const V_ID& GetUserId() const { return m_userId; }
  void SetUserId(const V_ID& kid) { m_userId = kid; }

  bool SetDataFromArchive(const V_ArchiveRef& archive) { return m_archiv.Load(archive); }
  void StoreToArchive(V_Archive& archive) const { m_archiv.Store(archive); }
  V_GlasArchivInhalt& GetArchivInhalt() { return m_archiv; }
  const V_GlasArchivInhalt& GetArchivInhalt() const { return m_archiv; }

  bool Equals(const V_GlasSondererlaubnis& other) const {
    return m_kid == other.m_kid && m_userId == other.m_userId && m_archiv == other.m_archiv;
  }

 private:
  V_ID m_kid;
  V_ID m_userId;
  V_GlasArchivInhalt m_archiv{kArchiveFormat};
};

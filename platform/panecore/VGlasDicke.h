// The thickness list of a glass (V_GlasDickeListe): the thicknesses a glass is made in, each with its
// size limits and order code (V_GlasDicke). A laminated thickness (V_GlasDicke_Verbund) also holds its
// layers (V_GlasVerbundElementListe of V_GlasVerbundElement), in the order the pane is built, the
// outer face first: each layer is a glass of a thickness and, between it and the layer before, an
// interlayer (an invalid interlayer kid: none; the first layer's interlayer is not used).
//
// Look-ups answer the first element that matches, or null. Thicknesses compare exactly (a NaN matches
// nothing). Copies are deep.
//
// Archive form (inside the glass's archive): a uint32 count (at most 4096 entries), then per entry a
// kind byte (1 a thickness, 2 a laminated thickness), double thickness, the size limits
// (V_GlasMassgrenzen form), text order code; a laminated thickness then a uint32 count (at most 64
// layers) and per layer int64 kid, int64 glass kid, double thickness, int64 interlayer kid. Another
// kind byte refuses the archive. platform/panecore/README.md has an example.
#pragma once

#include <cstddef>
#include <cstdint>

#include "fnd/VArchive.h"
#include "fnd/VId.h"
#include "fnd/VLStringW.h"
#include "panecore/IGlasDataObject.h"
#include "panecore/VGlasMassgrenzen.h"
#include "panecore/VGlasPreis.h"
#include "panecore/VGlasObjectList.h"

// One layer of a laminated thickness.
class PANECORE_API V_GlasVerbundElement : public IGlasDataObject {
 public:
  static constexpr std::size_t kArchiveBytes = 8 + 8 + 8 + 8;

  V_GlasVerbundElement() = default;
  V_GlasVerbundElement(V_ID kid, V_ID idGlas, double dicke, V_ID idVerbundstoff = V_ID())
      : m_kid(kid), m_idGlas(idGlas), m_dicke(dicke), m_idVerbundstoff(idVerbundstoff) {}
  V_GlasVerbundElement(const V_GlasVerbundElement&) = default;
  V_GlasVerbundElement& operator=(const V_GlasVerbundElement&) = default;
  ~V_GlasVerbundElement() override;

  V_LStringW ClassName() const override { return L"V_GlasVerbundElement"; }
  V_GlasVerbundElement* CreateCopy() const override { return new V_GlasVerbundElement(*this); }

  const V_ID& GetKid() const { return m_kid; }
  void SetKid(const V_ID& kid) { m_kid = kid; }
  const V_ID& GetIDGlas() const { return m_idGlas; }
  void SetIDGlas(const V_ID& kid) { m_idGlas = kid; }
  double GetDicke() const { return m_dicke; }
  void SetDicke(double dicke) { m_dicke = dicke; }
  const V_ID& GetIDVerbundstoff() const { return m_idVerbundstoff; }
  void SetIDVerbundstoff(const V_ID& kid) { m_idVerbundstoff = kid; }

  void Store(V_Archive& archive) const;
  bool Load(V_ArchiveReader& reader);
  bool Equals(const V_GlasVerbundElement& other) const;

 private:
  V_ID m_kid;
  V_ID m_idGlas;
  double m_dicke = 0.0;
  V_ID m_idVerbundstoff;
};

class PANECORE_API V_GlasVerbundElementListe : public V_GlasObjectList<V_GlasVerbundElement> {
 public:
  static constexpr std::uint32_t kMaxCount = 64;

  V_GlasVerbundElement* GetElementByKid(const V_ID& kid);
  const V_GlasVerbundElement* GetElementByKid(const V_ID& kid) const;
  // Deletes the first layer with that kid; false when there is none.
  bool RemoveElementByKid(const V_ID& kid);

  void Store(V_Archive& archive) const { StoreRecords(archive); }
  bool Load(V_ArchiveReader& reader) { return LoadRecords(reader, kMaxCount, V_GlasVerbundElement::kArchiveBytes); }
  friend bool operator==(const V_GlasVerbundElementListe& a, const V_GlasVerbundElementListe& b) {
    return a.ElementsEqual(b);
  }
};

// One thickness of a glass.
class PANECORE_API V_GlasDicke : public IGlasDataObject {
 public:
  static constexpr std::uint8_t kArtDicke = 1;
  static constexpr std::uint8_t kArtVerbund = 2;
  static constexpr std::size_t kMinArchiveBytes = 1 + 8 + V_GlasMassgrenzen::kArchiveBytes + 4;

  V_GlasDicke() = default;
  explicit V_GlasDicke(double dicke) : m_dicke(dicke) {}
  V_GlasDicke(const V_GlasDicke&) = default;
  V_GlasDicke& operator=(const V_GlasDicke&) = default;
  ~V_GlasDicke() override;

  V_LStringW ClassName() const override { return L"V_GlasDicke"; }
  V_GlasDicke* CreateCopy() const override { return new V_GlasDicke(*this); }
  // True for a laminated thickness (V_GlasDicke_Verbund).
  virtual bool IsVerbund() const { return false; }

  double GetDicke() const { return m_dicke; }
  void SetDicke(double dicke) { m_dicke = dicke; }
  V_GlasMassgrenzen& GetMassgrenzen() { return m_massgrenzen; }
  const V_GlasMassgrenzen& GetMassgrenzen() const { return m_massgrenzen; }
  const V_LStringW& GetBestellcode() const { return m_bestellcode; }
  void SetBestellcode(const V_LStringW& code) { m_bestellcode = code; }
  // The glass in this thickness without interlayers: the thickness itself; a laminated thickness
  // with layers answers the sum of its layers' thicknesses.
  virtual double GetPureGlasDicke() const { return m_dicke; }

  // The record with its kind byte first.
  virtual void Store(V_Archive& archive) const;
  virtual bool Equals(const V_GlasDicke& other) const;

  // Evaluation: the surcharge of this thickness (may be null) and the area (m2) it is charged for at
  // least; archived by the glass (GGLS version 3), not in the record.
  V_GlasZuschlag* GetZuschlag() const { return m_zuschlag.Get(); }
  V_GlasZuschlagWert& GetZuschlagWert() { return m_zuschlag; }
  const V_GlasZuschlagWert& GetZuschlagWert() const { return m_zuschlag; }
  double GetMindestFlaeche() const { return m_mindestFlaeche; }
  void SetMindestFlaeche(double m2) { m_mindestFlaeche = m2; }
  bool HasPreisDaten() const { return m_zuschlag.Get() != nullptr || m_mindestFlaeche != 0.0; }

 protected:
  void StoreFields(V_Archive& archive, std::uint8_t art) const;
  // The fields after the kind byte.
  bool LoadFields(V_ArchiveReader& reader);

 private:
  friend class V_GlasDickeListe;

  double m_dicke = 0.0;
  V_GlasMassgrenzen m_massgrenzen;
  V_LStringW m_bestellcode;
  // Evaluation.
  V_GlasZuschlagWert m_zuschlag;
  double m_mindestFlaeche = 0.0;
};

// A laminated thickness: a thickness and its layers.
class PANECORE_API V_GlasDicke_Verbund : public V_GlasDicke {
 public:
  V_GlasDicke_Verbund() = default;
  explicit V_GlasDicke_Verbund(double dicke) : V_GlasDicke(dicke) {}
  V_GlasDicke_Verbund(const V_GlasDicke_Verbund&) = default;
  V_GlasDicke_Verbund& operator=(const V_GlasDicke_Verbund&) = default;
  ~V_GlasDicke_Verbund() override;

  V_LStringW ClassName() const override { return L"V_GlasDicke_Verbund"; }
  V_GlasDicke_Verbund* CreateCopy() const override { return new V_GlasDicke_Verbund(*this); }
  bool IsVerbund() const override { return true; }

  V_GlasVerbundElementListe& GetVerbundElementListe() { return m_elemente; }
  const V_GlasVerbundElementListe& GetVerbundElementListe() const { return m_elemente; }
  double GetPureGlasDicke() const override;

  void Store(V_Archive& archive) const override;
  bool Equals(const V_GlasDicke& other) const override;

 private:
  friend class V_GlasDickeListe;

  V_GlasVerbundElementListe m_elemente;
};

class PANECORE_API V_GlasDickeListe : public V_GlasObjectList<V_GlasDicke> {
 public:
  static constexpr std::uint32_t kMaxCount = 4096;

  // The entry of exactly that thickness, or null.
  V_GlasDicke* GetElementByDicke(double dicke);
  const V_GlasDicke* GetElementByDicke(double dicke) const;
  // The glass thickness without interlayers of the nominal thickness dicke: that of its entry, or
  // dicke itself when the list has no entry of that thickness.
  double GetPureGlasDicke(double dicke) const;

  void Store(V_Archive& archive) const { StoreRecords(archive); }
  // Replaces the list with the archived one; false, and the list unchanged, when it is refused.
  bool Load(V_ArchiveReader& reader);
  friend bool operator==(const V_GlasDickeListe& a, const V_GlasDickeListe& b) { return a.ElementsEqual(b); }
};

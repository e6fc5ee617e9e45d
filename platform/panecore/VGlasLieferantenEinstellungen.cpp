/*
 * Converts a supplier's settings to an exchange item and to a versioned archive, and restores the
 * archived part from such an archive. StoreToArchive picks the version from what the object holds,
 * with HasAuswertungsZuschlaege deciding for the highest one; SetDataFromArchive branches on the
 * version it finds. The two must keep the same field order, since nothing in the data names a
 * field. The exchange item carries that archive as its last value, next to the plain settings. The
 * separator helpers work on strings alone and touch no object.
 */
#include "panecore/VGlasLieferantenEinstellungen.h"

#include "panecore/VGlasExchangeSupport.h"

namespace {

X_Id KidValue(const V_ID& kid) { return kid.IsValid() ? X_Id(kid) : X_Id(); }

}  // namespace

V_GlasLieferantenEinstellungen::~V_GlasLieferantenEinstellungen() = default;
V_GlasModellZuschlag::~V_GlasModellZuschlag() = default;

// The record has no length or version of its own: one int32 and three doubles, 4 + 3 * 8 = 28
// bytes, which is kMinArchiveBytes. A change here needs the same change in Load and in that
// constant.
void V_GlasModellZuschlag::Store(V_Archive& archive) const {
  archive.StoreInt32(m_form);
  archive.StoreDouble(m_glas);
  archive.StoreDouble(m_sprossen);
  archive.StoreDouble(m_sandwich);
}

// Stops at the first value that cannot be read. Values read before it stay in the record, so a
// caller must drop the record on false.
bool V_GlasModellZuschlag::Load(V_ArchiveReader& reader) {
  return reader.LoadInt32(m_form) && reader.LoadDouble(m_glas) && reader.LoadDouble(m_sprossen) &&
         reader.LoadDouble(m_sandwich);
}

bool V_GlasModellZuschlag::Equals(const V_GlasModellZuschlag& o) const {
  return m_form == o.m_form && X_Double::SameValue(m_glas, o.m_glas) && X_Double::SameValue(m_sprossen, o.m_sprossen) &&
         X_Double::SameValue(m_sandwich, o.m_sandwich);
}

V_ID V_GlasLieferantenEinstellungen::GetGlasLEAnwenderKid() { return V_ID(-1001); }

// Changes the string in place: "; " (2 characters) becomes "; #" (3), while ";" stays. A second
// call adds nothing, because the last character is then the marker and no longer a blank.
void V_GlasLieferantenEinstellungen::AppendTrennzeichenMarker(X_String& separator) {
  if (separator.IsNull()) return;
  const V_LStringW& text = separator.ToVString();
  const int length = text.GetLength();
  // The length test comes first so that an empty text is never indexed at -1.
  if (length == 0 || text.GetAt(length - 1) != L' ') return;
  separator = text + kTrennzeichenMarker;
}

X_String V_GlasLieferantenEinstellungen::DecodeTrennzeichen(const X_String& separator) {
  if (separator.IsNull()) return X_String();
  const V_LStringW& text = separator.ToVString();
  const int length = text.GetLength();
  // Both indices need at least two characters. "; #" has 3, so Left(2) gives "; "; a lone "#" or
  // "a#" has no blank before the marker and is returned whole.
  if (length >= 2 && text.GetAt(length - 1) == kTrennzeichenMarker && text.GetAt(length - 2) == L' ') {
    return X_String(text.Left(length - 1));
  }
  return separator;
}

// Meant for the unmarked text: five characters ending in a blank pass here, but the same text
// after marking has six and would be rejected.
bool V_GlasLieferantenEinstellungen::IsTrennzeichenZulaessig(const X_String& separator) {
  return separator.IsNull() || separator.ToVString().GetLength() <= kMaxTrennzeichenLaenge;
}

bool V_GlasLieferantenEinstellungen::ToExchangeItem(V_ExchangeItemClass* item, V_ExchangeContainerInfo*) const {
  // Has to come before the dereference below, which relies on a null item having been turned away.
  if (!panecore_exchange::BeginWrite(item, L"V_GlasLieferantenEinstellungen", kExchangeVersion)) return false;
  V_ExchangeItemClass& out = *item;
  out.AddValue(L"kid", KidValue(m_kid));
  out.AddValue(L"id_lieferant", KidValue(m_idLieferant));
  out.AddValue(L"preiszuschlag_maut", X_Currency(m_zuschlagMaut));
  out.AddValue(L"preiszuschlag_energie", X_Currency(m_zuschlagEnergie));
  out.AddValue(L"aauswertung_glas", X_Bool(m_aAuswertungGlas));
  out.AddValue(L"aauswertung_abstandshalter", X_Bool(m_aAuswertungAbstandshalter));
  out.AddValue(L"aauswertung_sekundaerdichtung", X_Bool(m_aAuswertungSekundaerDichtung));
  out.AddValue(L"aauswertung_gasfuellung", X_Bool(m_aAuswertungGasFuellung));
  out.AddValue(L"abstandshalterauswertung", X_Bool(m_abstandshalterAuswertung));
  out.AddValue(L"rastersprung", X_Int32(m_rastersprung));
  out.AddValue(L"trennzeichen", X_String(m_textTrennzeichen));
  out.AddValue(L"sprossen_mit_glasrabatt", X_Bool(m_sprossenMitGlasRabatt));
  out.AddValue(L"mindestmass_je_sprosse", X_Bool(m_mindestmassJeSprosse));
  out.AddValue(L"sprossenmass_runden", X_Bool(m_sprossenmassRunden));
  out.AddValue(L"kompzuschlag_art", X_Int32(m_komponentenZuschlagArt));
  out.AddValue(L"sandzuschlag_art", X_Int32(m_sandwichZuschlagArt));
  out.AddValue(L"sprossen_auswertart", X_Int32(m_sprossenAuswertArt));
  out.AddValue(L"sprossen_kalkbasis", X_Int32(m_sprossenKalkBasis));
  // The tree, the model surcharges and the evaluation surcharges have no keys of their own; they
  // travel inside this blob.
  out.AddValue(L"archiv", X_Blob(V_GlasArchive::ToArchive(*this)));
  return true;
}

// Compares every data member, both kids included, so equal settings of two different suppliers are
// not equal here. A new member has to be added by hand.
bool V_GlasLieferantenEinstellungen::Equals(const V_GlasLieferantenEinstellungen& o) const {
  return m_kid == o.m_kid && m_idLieferant == o.m_idLieferant && m_zuschlagMaut == o.m_zuschlagMaut &&
         m_zuschlagEnergie == o.m_zuschlagEnergie && m_aAuswertungGlas == o.m_aAuswertungGlas &&
         m_aAuswertungAbstandshalter == o.m_aAuswertungAbstandshalter &&
         m_aAuswertungSekundaerDichtung == o.m_aAuswertungSekundaerDichtung &&
         m_aAuswertungGasFuellung == o.m_aAuswertungGasFuellung &&
         m_sprossenMitGlasRabatt == o.m_sprossenMitGlasRabatt && m_mindestmassJeSprosse == o.m_mindestmassJeSprosse &&
         m_sprossenmassRunden == o.m_sprossenmassRunden && m_abstandshalterAuswertung == o.m_abstandshalterAuswertung &&
         m_komponentenZuschlagArt == o.m_komponentenZuschlagArt && m_sandwichZuschlagArt == o.m_sandwichZuschlagArt &&
         m_sprossenAuswertArt == o.m_sprossenAuswertArt && m_sprossenKalkBasis == o.m_sprossenKalkBasis &&
         m_rastersprung == o.m_rastersprung && m_textTrennzeichen == o.m_textTrennzeichen && m_archiv == o.m_archiv &&
         m_tree == o.m_tree && m_modellZuschlaege == o.m_modellZuschlaege &&
         m_flaechenZuschlagStufe == o.m_flaechenZuschlagStufe &&
         m_verhaeltnisZuschlagStufe == o.m_verhaeltnisZuschlagStufe && m_flaechenZuschlaege == o.m_flaechenZuschlaege &&
         m_verhaeltnisZuschlaege == o.m_verhaeltnisZuschlaege && m_sprFlaechenZuschlaege == o.m_sprFlaechenZuschlaege;
}

// A stage other than 0 counts even when all lists are empty, and a filled list counts even when
// both stages are 0. Either would be lost in a version below 4.
bool V_GlasLieferantenEinstellungen::HasAuswertungsZuschlaege() const {
  return m_flaechenZuschlagStufe != 0 || m_verhaeltnisZuschlagStufe != 0 || !m_flaechenZuschlaege.IsEmpty() ||
         !m_verhaeltnisZuschlaege.IsEmpty() || !m_sprFlaechenZuschlaege.IsEmpty();
}

// Parses into locals and assigns the members only at the end, so a failed read never leaves a
// mixture of old and new content. The members that are not archived, such as the kids and flags,
// stay untouched.
bool V_GlasLieferantenEinstellungen::SetDataFromArchive(const V_ArchiveRef& archive) {
  std::vector<std::uint8_t> block;
  std::optional<V_GlasProduktgruppenTree> tree;
  V_GlasModellZuschlagListe zuschlaege;
  std::int32_t flaechenStufe = 0;
  std::int32_t verhaeltnisStufe = 0;
  V_GlasFlaechenVerhaeltnisZuschlagListe flaechen;
  V_GlasFlaechenVerhaeltnisZuschlagListe verhaeltnisse;
  V_GlasSprFlaechenZuschlagListe sprossen;
  const auto result =
      V_GlasArchive::Read(archive, kArchiveFormatMitAuswertung, [&](V_ArchiveReader& reader, std::uint8_t version) {
        // The surcharges lead from version 3 on. A version 3 archive is thus read as surcharges,
        // block, tree flag and perhaps a tree, and ends at the version test below 4.
        if (version >= 3 && !zuschlaege.Load(reader)) return false;
        if (!V_GlasArchive::LoadBlock(reader, block, V_GlasArchive::kMaxOpaqueBytes)) return false;
        if (version < 2) return true;
        std::uint8_t hasTree = 0;
        // Any flag other than 0 or 1 fails the read, as it would leave unclear whether a tree
        // follows.
        if (!reader.LoadUByte(hasTree) || hasTree > 1) return false;
        if (hasTree == 1) {
          tree.emplace();
          if (!tree->Load(reader)) return false;
        }
        if (version < 4) return true;
        return reader.LoadInt32(flaechenStufe) && reader.LoadInt32(verhaeltnisStufe) && flaechen.Load(reader) &&
               verhaeltnisse.Load(reader) && sprossen.Load(reader);
      });
  // Reached for an empty archive as well as a refused one. A refused read may have filled some
  // locals, for example the block before a bad tree flag, so all are emptied before they replace
  // the members.
  if (result != V_GlasArchive::Result::Loaded) {
    block.clear();
    tree.reset();
    zuschlaege.RemoveAll();
    flaechenStufe = verhaeltnisStufe = 0;
    flaechen.RemoveAll();
    verhaeltnisse.RemoveAll();
    sprossen.RemoveAll();
  }
  m_archiv.SetBytes(std::move(block));
  m_tree = std::move(tree);
  m_modellZuschlaege = std::move(zuschlaege);
  m_flaechenZuschlagStufe = flaechenStufe;
  m_verhaeltnisZuschlagStufe = verhaeltnisStufe;
  m_flaechenZuschlaege = std::move(flaechen);
  m_verhaeltnisZuschlaege = std::move(verhaeltnisse);
  m_sprFlaechenZuschlaege = std::move(sprossen);
  return result != V_GlasArchive::Result::Refused;
}

void V_GlasLieferantenEinstellungen::StoreToArchive(V_Archive& archive) const {
  const bool auswertung = HasAuswertungsZuschlaege();
  // With nothing beyond the block, m_archiv writes the whole archive in its own version 1 format,
  // so no header is written here.
  if (!m_tree && m_modellZuschlaege.IsEmpty() && !auswertung) {
    m_archiv.Store(archive);
    return;
  }
  // The surcharge list is stored even when empty, because a reader of version 4 expects it before
  // the block. Testing this case first matters: model surcharges alone would choose version 3 and
  // drop the evaluation data.
  if (auswertung) {
    V_GlasArchive::WriteHeader(archive, kArchiveFormatMitAuswertung);
    m_modellZuschlaege.Store(archive);
  } else if (m_modellZuschlaege.IsEmpty()) {
    V_GlasArchive::WriteHeader(archive, kArchiveFormatMitTree);
  } else {
    V_GlasArchive::WriteHeader(archive, kArchiveFormatMitZuschlaegen);
    m_modellZuschlaege.Store(archive);
  }
  // The header is already out, so just the bytes are stored here, not m_archiv with its own
  // format.
  V_GlasArchive::StoreBlock(archive, m_archiv.GetBytes());
  // Written without a tree too: settings with model surcharges alone become version 3, whose
  // reader expects the flag, here 0.
  archive.StoreUByte(m_tree ? 1 : 0);
  if (m_tree) m_tree->Store(archive);
  // Versions 2 and 3 end here, where the reader also stops for them.
  if (!auswertung) return;
  archive.StoreInt32(m_flaechenZuschlagStufe);
  archive.StoreInt32(m_verhaeltnisZuschlagStufe);
  m_flaechenZuschlaege.Store(archive);
  m_verhaeltnisZuschlaege.Store(archive);
  m_sprFlaechenZuschlaege.Store(archive);
}

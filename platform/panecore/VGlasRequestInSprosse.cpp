/*
 * Turns a bar request into named, typed exchange values and back, and compares two requests. Four
 * tables in Fields pair a key with a pointer to the member it stands for; writing, reading and
 * Equals loop over the same tables, so a new entry takes effect in all three. Reading fills a
 * fresh request and notes the first bad key in a string, and the target is assigned when that
 * string is still empty at the end.
 */
#include "panecore/VGlasRequestInSprosse.h"

#include <cmath>
#include <cstdint>

#include "fnd/VError.h"
#include "fnd/XValues.h"
#include "panecore/VGlasExchangeSupport.h"

namespace {

constexpr const wchar_t* kKlasseKey = L"rqs_klasse";

}  // namespace

// Nested in the class so that its member pointers may name private fields. Adding a key to a table
// also changes what reading demands: an item without it is then refused.
struct V_GlasRequestInSprosse::Fields {
  using R = V_GlasRequestInSprosse;
  struct Text {
    const wchar_t* key;
    V_LStringW R::* field;
  };
  struct Real {
    const wchar_t* key;
    double R::* field;
  };
  struct Flag {
    const wchar_t* key;
    bool R::* field;
  };
  struct Farbe {
    const wchar_t* key;
    V_RGBA_Value R::* field;
  };
  static constexpr Text kTexte[] = {
      {L"rqs_likey", &R::m_lieferantKey},
      {L"rqs_sprkey", &R::m_sprossenBasisKey},
      {L"rqs_farbekey", &R::m_sprossenFarbeKey},
      {L"rqs_farbeinput", &R::m_sprossenFarbeInput},
      {L"rqs_lagekey", &R::m_sprossenParamBasisKey},
      {L"rqs_farbeaussen", &R::m_systemFarbeKeyAussen},
      {L"rqs_farbeinnen", &R::m_systemFarbeKeyInnen},
      {L"rqs_ral", &R::m_ralFarbe},
      {L"rqs_ralinnen", &R::m_ralFarbeInnen},
      {L"rqs_farbbez", &R::m_farbBezeichnung},
      {L"rqs_bemerkung", &R::m_bemerkung},
      {L"rqs_sprache1", &R::m_sprache1},
      {L"rqs_sprache2", &R::m_sprache2},
  };
  static constexpr Real kDicken[] = {
      {L"rqs_szrdicke1", &R::SZRDicke1},
      {L"rqs_szrdicke2", &R::SZRDicke2},
      {L"rqs_szrdicke3", &R::SZRDicke3},
  };
  static constexpr Flag kFlags[] = {
      {L"rqs_farbefixed", &R::SprossenFarbeFixed},
      {L"rqs_farbechanged", &R::SprossenFarbeChanged},
      {L"rqs_farbeinnengesetzt", &R::FarbeInnenGesetzt},
      {L"rqs_einzelfarben", &R::FarbeAusEinzelfarben},
      {L"rqs_absthfarbe", &R::TakeAbsthFarbe},
      {L"rqs_aussenfailed", &R::AussenFarbeFailed},
      {L"rqs_innenfailed", &R::InnenFarbeFailed},
  };
  static constexpr Farbe kFarben[] = {
      {L"rqs_rgba", &R::FarbeRGB},
      {L"rqs_rgbainnen", &R::FarbeRGBInnen},
  };

  // The value of the key when it is there, not null and of the type; else the key goes to failed.
  static const V_ExchangeValue* Value(const V_ExchangeItemClass& item, const wchar_t* key, AT_DataType type,
                                      V_LStringW& failed) {
    // An empty string means no failure yet. After the first failure later look-ups end here, so
    // the reported key stays the first one and the loops in Read need no check of their own.
    if (!failed.IsEmpty()) return nullptr;
    const V_ExchangeValue* value = item.GetItemValue(key);
    if (value == nullptr || value->IsNull() || value->GetDataType() != type) {
      failed = key;
      return nullptr;
    }
    return value;
  }

  static void Read(const V_ExchangeItemClass& item, R& into, V_LStringW& failed) {
    const V_ExchangeValue* klasse = Value(item, kKlasseKey, AT_String, failed);
    // A wrong class name fails under the same key as a missing one, and the loops below then
    // assign nothing.
    if (klasse != nullptr && klasse->GetStringValue() != L"V_GlasRequestInSprosse") failed = kKlasseKey;
    for (const Text& t : kTexte) {
      if (const V_ExchangeValue* v = Value(item, t.key, AT_String, failed)) {
        V_LStringW text = v->GetStringValue();
        if (text.GetLength() > kMaxTextLength) failed = t.key;
        // A text that is too long still lands in the field, but failed is set by then and
        // FromExchangeItem discards the object.
        into.*t.field = std::move(text);
      }
    }
    for (const Real& d : kDicken) {
      if (const V_ExchangeValue* v = Value(item, d.key, AT_Double, failed)) {
        const double dicke = v->GetDoubleValue();
        // The finite test is needed besides the bounds because NaN compares false with both and
        // would pass them.
        if (!std::isfinite(dicke) || dicke < 0.0 || dicke > kMaxSZRDicke) failed = d.key;
        into.*d.field = dicke;
      }
    }
    for (const Flag& f : kFlags) {
      if (const V_ExchangeValue* v = Value(item, f.key, AT_Bool, failed)) into.*f.field = v->GetBoolValue();
    }
    for (const Farbe& f : kFarben) {
      if (const V_ExchangeValue* v = Value(item, f.key, AT_Int32, failed)) {
        // The cast keeps the bit pattern: -16776961 comes back as 0xFF0000FF.
        into.*f.field = V_RGBA_Value::FromUInt32(static_cast<std::uint32_t>(v->GetInt32Value()));
      }
    }
  }
};

V_GlasRequestInSprosse::~V_GlasRequestInSprosse() = default;

bool V_GlasRequestInSprosse::ToExchangeItem(V_ExchangeItemClass* item, V_ExchangeContainerInfo*) const {
  if (!panecore_exchange::BeginWrite(item, L"V_GlasRequestInSprosse", kExchangeVersion)) return false;
  item->AddValue(kKlasseKey, X_String(ClassName()));
  for (const Fields::Text& t : Fields::kTexte) item->AddValue(t.key, X_String(this->*t.field));
  for (const Fields::Real& d : Fields::kDicken) item->AddValue(d.key, X_Double(this->*d.field));
  for (const Fields::Flag& f : Fields::kFlags) item->AddValue(f.key, X_Bool(this->*f.field));
  for (const Fields::Farbe& f : Fields::kFarben) {
    // A colour whose red part is 128 or more becomes negative here: 0xFF0000FF is written as
    // -16776961.
    item->AddValue(f.key, X_Int32(static_cast<std::int32_t>((this->*f.field).ToUInt32())));
  }
  return true;
}

bool V_GlasRequestInSprosse::FromExchangeItem(const V_ExchangeItemClass* item, V_ExchangeContainerInfo*) {
  if (!panecore_exchange::BeginRead(item, L"V_GlasRequestInSprosse", kExchangeVersion, "VGlasRequestInSprosse",
                                    __LINE__)) {
    return false;
  }
  // Starts from the defaults, since reading demands a value for each table field and nothing of
  // the old request has to be carried over.
  V_GlasRequestInSprosse gelesen;
  V_LStringW failed;
  Fields::Read(*item, gelesen, failed);
  if (!failed.IsEmpty()) {
    VGetActiveErrorHandler()->AddTailError(L"V_GlasRequestInSprosse: the value \"" + failed +
                                           L"\" of the bar request is missing, of another type or out of range");
    return false;
  }
  *this = std::move(gelesen);
  return true;
}

bool V_GlasRequestInSprosse::Equals(const V_GlasRequestInSprosse& other) const {
  for (const Fields::Text& t : Fields::kTexte) {
    if (this->*t.field != other.*t.field) return false;
  }
  for (const Fields::Real& d : Fields::kDicken) {
    // Widths go through SameValue rather than a plain comparison, so X_Double decides when two of
    // them count as equal.
    if (!X_Double::SameValue(this->*d.field, other.*d.field)) return false;
  }
  for (const Fields::Flag& f : Fields::kFlags) {
    if (this->*f.field != other.*f.field) return false;
  }
  for (const Fields::Farbe& f : Fields::kFarben) {
    if (this->*f.field != other.*f.field) return false;
  }
  return true;
}

#include "panecore/VGlasProduktElementListe.h"

#include <memory>
#include <vector>

#include "fnd/VError.h"
#include "panecore/VGlasExchangeSupport.h"

namespace {

constexpr const wchar_t* kClassName = L"V_GlasProduktElementListe";
constexpr const wchar_t* kScheibe = L"scheibe";
constexpr const wchar_t* kSZR = L"szr";

void Refuse(const V_LStringW& reason) {
  VGetActiveErrorHandler()->AddTailError(V_LStringW(kClassName) + L": build-up refused, " + reason +
                                         L"; the build-up is left as it was");
}

V_ID KidOf(const V_ExchangeItemClass& item, const wchar_t* key) {
  const V_ExchangeValue* v = panecore_exchange::PresentValue(item, key);
  return v != nullptr ? v->GetKidValue() : V_ID();
}

double DoubleOf(const V_ExchangeItemClass& item, const wchar_t* key) {
  const V_ExchangeValue* v = panecore_exchange::PresentValue(item, key);
  return v != nullptr ? v->GetDoubleValue() : 0.0;
}

bool BoolOf(const V_ExchangeItemClass& item, const wchar_t* key) {
  const V_ExchangeValue* v = panecore_exchange::PresentValue(item, key);
  return v != nullptr && v->GetBoolValue();
}

}  // namespace

V_GlasProduktScheibe* V_GlasProduktElementListe::GetScheibeAt(int position) {
  return dynamic_cast<V_GlasProduktScheibe*>(GetElementByIdx(position));
}

const V_GlasProduktScheibe* V_GlasProduktElementListe::GetScheibeAt(int position) const {
  return dynamic_cast<const V_GlasProduktScheibe*>(GetElementByIdx(position));
}

V_GlasProduktSZR* V_GlasProduktElementListe::GetSZRAt(int position) {
  return dynamic_cast<V_GlasProduktSZR*>(GetElementByIdx(position));
}

const V_GlasProduktSZR* V_GlasProduktElementListe::GetSZRAt(int position) const {
  return dynamic_cast<const V_GlasProduktSZR*>(GetElementByIdx(position));
}

V_GlasProduktScheibe* V_GlasProduktElementListe::AddScheibe(const V_ID& idGlas, double dicke, bool gedreht) {
  auto* scheibe = new V_GlasProduktScheibe(idGlas, dicke, gedreht);
  AddTail(scheibe);
  return scheibe;
}

V_GlasProduktSZR* V_GlasProduktElementListe::AddSZR(const V_ID& idGasFuellung, double dicke) {
  auto* szr = new V_GlasProduktSZR(idGasFuellung, dicke);
  AddTail(szr);
  return szr;
}

bool V_GlasProduktElementListe::ToExchangeItem(V_ExchangeItemClass* item, V_ExchangeContainerInfo*) const {
  if (!panecore_exchange::BeginWrite(item, kClassName, kExchangeVersion)) return false;
  for (const auto& element : m_items) {
    if (const auto* scheibe = dynamic_cast<const V_GlasProduktScheibe*>(element.get())) {
      auto* sub = new V_ExchangeItemClass(kScheibe);
      sub->AddValue(L"id_glas", X_Id(scheibe->GetIDGlas()));
      sub->AddValue(L"dicke", X_Double(scheibe->GetDicke()));
      sub->AddValue(L"gedreht", X_Bool(scheibe->IsGedreht()));
      item->AddItem(sub);
    } else if (const auto* szr = dynamic_cast<const V_GlasProduktSZR*>(element.get())) {
      auto* sub = new V_ExchangeItemClass(kSZR);
      sub->AddValue(L"id_gasfuellung", X_Id(szr->GetIDGasFuellung()));
      sub->AddValue(L"dicke", X_Double(szr->GetDicke()));
      item->AddItem(sub);
    }
  }
  return true;
}

bool V_GlasProduktElementListe::FromExchangeItem(const V_ExchangeItemClass* item, V_ExchangeContainerInfo*) {
  if (!panecore_exchange::BeginRead(item, kClassName, kExchangeVersion, "VGlasProduktElementListe", __LINE__)) {
    return false;
  }
  std::vector<std::unique_ptr<IGlasDataObject>> elements;
  for (int i = 0; i < item->GetCount(); ++i) {
    const V_ExchangeItemClass* sub = item->GetItemClassByIdx(i);
    if (sub == nullptr) continue;  // values and sequences carry no element
    const int position = static_cast<int>(elements.size());
    if (position >= kMaxElemente) {
      Refuse(L"it holds more than " + MakeString(kMaxElemente) + L" elements");
      return false;
    }
    const bool panePosition = position % 2 == 0;
    const V_LStringW& name = sub->GetName();
    if (panePosition && name == kScheibe) {
      elements.emplace_back(
          new V_GlasProduktScheibe(KidOf(*sub, L"id_glas"), DoubleOf(*sub, L"dicke"), BoolOf(*sub, L"gedreht")));
    } else if (!panePosition && name == kSZR) {
      elements.emplace_back(new V_GlasProduktSZR(KidOf(*sub, L"id_gasfuellung"), DoubleOf(*sub, L"dicke")));
    } else {
      Refuse(L"element " + MakeString(position + 1) + L" is \"" + name + L"\" where a \"" +
             (panePosition ? kScheibe : kSZR) + L"\" belongs");
      return false;
    }
  }
  if (elements.size() % 2 == 0 && !elements.empty()) {
    Refuse(L"it ends with a cavity");
    return false;
  }
  m_items.swap(elements);
  return true;
}

bool V_GlasProduktElementListe::Equals(const V_GlasProduktElementListe& other) const {
  if (GetCount() != other.GetCount()) return false;
  for (int i = 0; i < GetCount(); ++i) {
    const IGlasDataObject* a = GetElementByIdx(i);
    const IGlasDataObject* b = other.GetElementByIdx(i);
    const auto* sa = dynamic_cast<const V_GlasProduktScheibe*>(a);
    const auto* sb = dynamic_cast<const V_GlasProduktScheibe*>(b);
    const auto* za = dynamic_cast<const V_GlasProduktSZR*>(a);
    const auto* zb = dynamic_cast<const V_GlasProduktSZR*>(b);
    if (sa != nullptr || sb != nullptr) {
      if (sa == nullptr || sb == nullptr || !sa->Equals(*sb)) return false;
    } else if (za != nullptr || zb != nullptr) {
      if (za == nullptr || zb == nullptr || !za->Equals(*zb)) return false;
    } else if (a->ClassName() != b->ClassName()) {
      return false;
    }
  }
  return true;
}

// V_GlasBOFactory: makes the business objects of every class that has a class number, and the table
// time-stamp rows, by four fixed recipes per class:
//
//   CreateNew<T>(workspace)                   a new object with a new kid, bound to the workspace
//   Create<T>(workspace, kid)                 a new object with this kid (used unchanged)
//   CreateFromExchangeItem<T>(item, workspace) bound to the workspace, filled from the item, and
//                                             always with a valid kid: the item's, or a new one
//   CreateTransient<T>(item, ascending)       bound to no workspace, filled from the item, with the
//                                             class's default sort column set (an example object)
//
// The class registry (V_GlasBoClassRegistry) names each class's creators by its factory key
// ("Lieferant", "StandardProdukt", ...): the creators of key K are those of the registry row with
// that key, reached through Creators(K). Every creator hands its new object to the caller, who owns
// it; a creator whose item can't be read answers null and has destroyed what it made. A constructor
// that throws gives its memory back (the class's operator delete) and the exception passes on.
//
// The factory holds no data: callers make one as a local object, or use the process-wide instance
// (Instance, in the singleton pattern of the service agents).
#pragma once

#include <memory>

#include "dbl/IStorable.h"
#include "fnd/IObject.h"
#include "fnd/VExchange.h"
#include "fnd/VId.h"
#include "service/base/VOrvanSingleton.h"

class IWorkSpace;
class V_GlasBO_TableTimeStamp;
struct V_GlasBoClass;

class V_GlasBOFactory : public IObject, public V_OrvanSingleton<V_GlasBOFactory> {
 public:
  V_GlasBOFactory() = default;
  ~V_GlasBOFactory() override;
  V_LStringW ClassName() const override { return L"V_GlasBOFactory"; }

  template <class T>
  static T* CreateNew(IWorkSpace* workspace) {
    return new T(V_KidFactory::GetNewKid(), workspace);
  }

  template <class T>
  static T* Create(IWorkSpace* workspace, V_ID kid) {
    return new T(kid, workspace);
  }

  template <class T>
  static T* CreateFromExchangeItem(const V_ExchangeItem* item, IWorkSpace* workspace) {
    std::unique_ptr<T> object(new T(workspace));
    if (!object->FromExchangeItem(item, nullptr)) return nullptr;
    if (!object->GetKid().IsValid()) object->SetKid(V_KidFactory::GetNewKid());
    return object.release();
  }

  template <class T>
  static T* CreateTransient(const V_ExchangeItem* item, bool ascending) {
    std::unique_ptr<T> object(new T());
    if (!object->FromExchangeItem(item, nullptr)) return nullptr;
    if constexpr (requires(T & t) { t.SetDefaultSortColumn(ascending); }) object->SetDefaultSortColumn(ascending);
    return object.release();
  }

  // A new time-stamp row with a new kid, bound to the workspace (emptied by its constructor).
  static V_GlasBO_TableTimeStamp* CreateNewTableTimeStamp(IWorkSpace* workspace);

  // The creators of the class with that factory key, or null for a key no registered class has.
  static const V_GlasBoClass* Creators(const V_LStringW& factoryKey);
};

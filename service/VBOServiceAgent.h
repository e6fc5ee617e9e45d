// V_BOServiceAgent: the agent of the generic business-object services 19 to 27, 45 and 46 (call
// form E), and the owner of the list cache that service 15 empties.
//
// The business objects and the list cache are not part of this build yet: every handler answers
// null and adds "service N is not available in this build" to the caller's error, and
// ResetListenHelper has nothing to empty.
#pragma once

#include "fnd/IObject.h"
#include "fnd/VError.h"
#include "fnd/VExchange.h"
#include "service/VOrvanSingleton.h"

class IDataBase;
class IWorkSpace;

class V_BOServiceAgent : public IObject, public V_OrvanSingleton<V_BOServiceAgent> {
 public:
  ~V_BOServiceAgent() override;
  V_LStringW ClassName() const override { return L"V_BOServiceAgent"; }

  // Empties the list cache; service 15 calls it before the database is closed.
  void ResetListenHelper();

  V_ExchangeItemClass* GetBOList(V_ExchangeItemClass* request, V_Error& error, IDataBase*& database,
                                 IWorkSpace* workspace);  // 19
  V_ExchangeItemClass* GetBOListByExample(V_ExchangeItemClass* request, V_Error& error, IDataBase*& database,
                                          IWorkSpace* workspace);  // 20
  V_ExchangeItemClass* GetBO(V_ExchangeItemClass* request, V_Error& error, IDataBase*& database,
                             IWorkSpace* workspace);  // 21
  V_ExchangeItemClass* FindBO(V_ExchangeItemClass* request, V_Error& error, IDataBase*& database,
                              IWorkSpace* workspace);  // 22
  V_ExchangeItemClass* InsertBO(V_ExchangeItemClass* request, V_Error& error, IDataBase*& database,
                                IWorkSpace* workspace);  // 23
  V_ExchangeItemClass* UpdateBO(V_ExchangeItemClass* request, V_Error& error, IDataBase*& database,
                                IWorkSpace* workspace);  // 24
  V_ExchangeItemClass* DeleteBO(V_ExchangeItemClass* request, V_Error& error, IDataBase*& database,
                                IWorkSpace* workspace);  // 25
  V_ExchangeItemClass* ExistsBO(V_ExchangeItemClass* request, V_Error& error, IDataBase*& database,
                                IWorkSpace* workspace);  // 26
  V_ExchangeItemClass* GetGlasKurzBezListe(V_ExchangeItemClass* request, V_Error& error, IDataBase*& database,
                                           IWorkSpace* workspace);  // 27
  V_ExchangeItemClass* GetBOListPaged(V_ExchangeItemClass* request, V_Error& error, IDataBase*& database,
                                      IWorkSpace* workspace);  // 45
  V_ExchangeItemClass* GetBOListByQuery(V_ExchangeItemClass* request, V_Error& error, IDataBase*& database,
                                        IWorkSpace* workspace);  // 46

 private:
  friend class V_OrvanSingleton<V_BOServiceAgent>;
  V_BOServiceAgent() = default;
};

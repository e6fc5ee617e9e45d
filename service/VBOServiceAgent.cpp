#include "service/VBOServiceAgent.h"

#include "service/VServiceReply.h"

V_BOServiceAgent::~V_BOServiceAgent() = default;

void V_BOServiceAgent::ResetListenHelper() {}

V_ExchangeItemClass* V_BOServiceAgent::GetBOList(V_ExchangeItemClass*, V_Error& error, IDataBase*&,
                                                 IWorkSpace*) {
  return VServiceNotAvailable(19, error);
}

V_ExchangeItemClass* V_BOServiceAgent::GetBOListByExample(V_ExchangeItemClass*, V_Error& error, IDataBase*&,
                                                          IWorkSpace*) {
  return VServiceNotAvailable(20, error);
}

V_ExchangeItemClass* V_BOServiceAgent::GetBO(V_ExchangeItemClass*, V_Error& error, IDataBase*&,
                                             IWorkSpace*) {
  return VServiceNotAvailable(21, error);
}

V_ExchangeItemClass* V_BOServiceAgent::FindBO(V_ExchangeItemClass*, V_Error& error, IDataBase*&,
                                              IWorkSpace*) {
  return VServiceNotAvailable(22, error);
}

V_ExchangeItemClass* V_BOServiceAgent::InsertBO(V_ExchangeItemClass*, V_Error& error, IDataBase*&,
                                                IWorkSpace*) {
  return VServiceNotAvailable(23, error);
}

V_ExchangeItemClass* V_BOServiceAgent::UpdateBO(V_ExchangeItemClass*, V_Error& error, IDataBase*&,
                                                IWorkSpace*) {
  return VServiceNotAvailable(24, error);
}

V_ExchangeItemClass* V_BOServiceAgent::DeleteBO(V_ExchangeItemClass*, V_Error& error, IDataBase*&,
                                                IWorkSpace*) {
  return VServiceNotAvailable(25, error);
}

V_ExchangeItemClass* V_BOServiceAgent::ExistsBO(V_ExchangeItemClass*, V_Error& error, IDataBase*&,
                                                IWorkSpace*) {
  return VServiceNotAvailable(26, error);
}

V_ExchangeItemClass* V_BOServiceAgent::GetGlasKurzBezListe(V_ExchangeItemClass*, V_Error& error, IDataBase*&,
                                                           IWorkSpace*) {
  return VServiceNotAvailable(27, error);
}

V_ExchangeItemClass* V_BOServiceAgent::GetBOListPaged(V_ExchangeItemClass*, V_Error& error, IDataBase*&,
                                                      IWorkSpace*) {
  return VServiceNotAvailable(45, error);
}

V_ExchangeItemClass* V_BOServiceAgent::GetBOListByQuery(V_ExchangeItemClass*, V_Error& error, IDataBase*&,
                                                        IWorkSpace*) {
  return VServiceNotAvailable(46, error);
}

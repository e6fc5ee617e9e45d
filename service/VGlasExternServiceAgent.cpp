/*
 * Answers each of its services with the result of VServiceNotAvailable, passing the service's
 * number and the caller's error. No method here reads the request or touches the database, the
 * workspace or any member, so calls are independent and need no order. The request is not freed
 * here either, and the pointers passed by reference keep their values. The literal in each body is
 * all that ties a method to its service number, so a copied body with the old number would still
 * compile.
 */
#include "service/VGlasExternServiceAgent.h"

#include "service/VServiceReply.h"

// Defaulted here and not in the class body, so the destructor is emitted in this translation unit.
V_GlasExternServiceAgent::~V_GlasExternServiceAgent() = default;

// The workspace comes by value but the last string by reference, so an implementation could hand
// text back through it; this body leaves the string as it was.
V_ExchangeItemClass* V_GlasExternServiceAgent::Evaluate(V_ExchangeItemClass*, V_Error& error, IDataBase*&, IWorkSpace*,
                                                        V_LStringW&) {
  return VServiceNotAvailable(29, error);
}

// Number 59 lies far from Evaluate's 29 although the two stand together. The string comes by value
// here, so the caller's own text cannot change.
V_ExchangeItemClass* V_GlasExternServiceAgent::EvaluateArtikelPreise(V_ExchangeItemClass*, V_Error& error, IDataBase*&,
                                                                     IWorkSpace*, V_LStringW) {
  return VServiceNotAvailable(59, error);
}

// One method stands for two services, and the flag picks the number: quick true gives 52, quick
// false gives 51.
V_ExchangeItemClass* V_GlasExternServiceAgent::CheckReload(V_ExchangeItemClass*, V_Error& error, IDataBase*&,
                                                           IWorkSpace*&, bool quick) {
  return VServiceNotAvailable(quick ? 52 : 51, error);
}

// Here, as in CheckReload and the methods below, the workspace is a reference to the caller's
// pointer. An implementation could replace it; this body does not.
V_ExchangeItemClass* V_GlasExternServiceAgent::GetFpDaten(V_ExchangeItemClass*, V_Error& error, IDataBase*&,
                                                          IWorkSpace*&) {
  return VServiceNotAvailable(31, error);
}

// The numbers run on without a gap from 34 here to 44 at GetSystemSprossenTexte, in the order of
// the methods.
V_ExchangeItemClass* V_GlasExternServiceAgent::GetStdProduktTree(V_ExchangeItemClass*, V_Error& error, IDataBase*&,
                                                                 IWorkSpace*&) {
  return VServiceNotAvailable(34, error);
}

// Service 35 is separate from GetProduktByKeys2, which is 40, and from GetRequestProduktByKeys,
// which is 37, despite the similar names.
V_ExchangeItemClass* V_GlasExternServiceAgent::GetProduktByKeys(V_ExchangeItemClass*, V_Error& error, IDataBase*&,
                                                                IWorkSpace*&) {
  return VServiceNotAvailable(35, error);
}

V_ExchangeItemClass* V_GlasExternServiceAgent::GetProduktDaten(V_ExchangeItemClass*, V_Error& error, IDataBase*&,
                                                               IWorkSpace*&) {
  return VServiceNotAvailable(36, error);
}

V_ExchangeItemClass* V_GlasExternServiceAgent::GetRequestProduktByKeys(V_ExchangeItemClass*, V_Error& error,
                                                                       IDataBase*&, IWorkSpace*&) {
  return VServiceNotAvailable(37, error);
}

V_ExchangeItemClass* V_GlasExternServiceAgent::CheckRequestProdukt(V_ExchangeItemClass*, V_Error& error, IDataBase*&,
                                                                   IWorkSpace*&) {
  return VServiceNotAvailable(38, error);
}

// Takes a single key by its name, but the signature is the same as its neighbours', so the
// compiler would not notice if two of these methods were swapped.
V_ExchangeItemClass* V_GlasExternServiceAgent::GetStdProduktByKey(V_ExchangeItemClass*, V_Error& error, IDataBase*&,
                                                                  IWorkSpace*&) {
  return VServiceNotAvailable(39, error);
}

// A service of its own with number 40; it does not forward to GetProduktByKeys.
V_ExchangeItemClass* V_GlasExternServiceAgent::GetProduktByKeys2(V_ExchangeItemClass*, V_Error& error, IDataBase*&,
                                                                 IWorkSpace*&) {
  return VServiceNotAvailable(40, error);
}

V_ExchangeItemClass* V_GlasExternServiceAgent::GetModellZuschlagListe(V_ExchangeItemClass*, V_Error& error, IDataBase*&,
                                                                      IWorkSpace*&) {
  return VServiceNotAvailable(41, error);
}

V_ExchangeItemClass* V_GlasExternServiceAgent::MapProdukt(V_ExchangeItemClass*, V_Error& error, IDataBase*&,
                                                          IWorkSpace*&) {
  return VServiceNotAvailable(42, error);
}

V_ExchangeItemClass* V_GlasExternServiceAgent::ExistsStandardProdukt(V_ExchangeItemClass*, V_Error& error, IDataBase*&,
                                                                     IWorkSpace*&) {
  return VServiceNotAvailable(43, error);
}

V_ExchangeItemClass* V_GlasExternServiceAgent::GetSystemSprossenTexte(V_ExchangeItemClass*, V_Error& error, IDataBase*&,
                                                                      IWorkSpace*&) {
  return VServiceNotAvailable(44, error);
}

// The step from 44 to 47 is no omission: 45 and 46 are the paged list and the list by query, which
// VGlasBoServiceBit maps to class rows.
V_ExchangeItemClass* V_GlasExternServiceAgent::CompleteSprosse(V_ExchangeItemClass*, V_Error& error, IDataBase*&,
                                                               IWorkSpace*&) {
  return VServiceNotAvailable(47, error);
}

V_ExchangeItemClass* V_GlasExternServiceAgent::PrepareSprossenRequest(V_ExchangeItemClass*, V_Error& error, IDataBase*&,
                                                                      IWorkSpace*&) {
  return VServiceNotAvailable(48, error);
}

// Number 49, not 48: PrepareSprossenRequest lies between this and CompleteSprosse.
V_ExchangeItemClass* V_GlasExternServiceAgent::CompleteSprosseFromItem(V_ExchangeItemClass*, V_Error& error,
                                                                       IDataBase*&, IWorkSpace*&) {
  return VServiceNotAvailable(49, error);
}

V_ExchangeItemClass* V_GlasExternServiceAgent::MapSprosse(V_ExchangeItemClass*, V_Error& error, IDataBase*&,
                                                          IWorkSpace*&) {
  return VServiceNotAvailable(50, error);
}

// The numbers resume at 54, since 51 and 52 belong to CheckReload above and 53 is not answered by
// this class.
V_ExchangeItemClass* V_GlasExternServiceAgent::GetProduktTexte(V_ExchangeItemClass*, V_Error& error, IDataBase*&,
                                                               IWorkSpace*&) {
  return VServiceNotAvailable(54, error);
}

V_ExchangeItemClass* V_GlasExternServiceAgent::GetProduktDuplikatListe(V_ExchangeItemClass*, V_Error& error,
                                                                       IDataBase*&, IWorkSpace*&) {
  return VServiceNotAvailable(55, error);
}

V_ExchangeItemClass* V_GlasExternServiceAgent::GetProduktBestellTexte(V_ExchangeItemClass*, V_Error& error, IDataBase*&,
                                                                      IWorkSpace*&) {
  return VServiceNotAvailable(56, error);
}

V_ExchangeItemClass* V_GlasExternServiceAgent::GetGlasDickenListe(V_ExchangeItemClass*, V_Error& error, IDataBase*&,
                                                                  IWorkSpace*&) {
  return VServiceNotAvailable(57, error);
}

// The next number, 59, is already used by EvaluateArtikelPreise near the top, so GetRandAustausch
// below goes on with 60.
V_ExchangeItemClass* V_GlasExternServiceAgent::CorrectVerbundglasAufbau(V_ExchangeItemClass*, V_Error& error,
                                                                        IDataBase*&, IWorkSpace*&) {
  return VServiceNotAvailable(58, error);
}

V_ExchangeItemClass* V_GlasExternServiceAgent::GetRandAustausch(V_ExchangeItemClass*, V_Error& error, IDataBase*&,
                                                                IWorkSpace*&) {
  return VServiceNotAvailable(60, error);
}

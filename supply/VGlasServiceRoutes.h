// The routing table of the controller, evaluation and product services of the two supply agents
// (V_GlasExternServiceAgent, V_GlasProduktServiceAgent), and the standard handler that runs a
// controller route.
//
// A route names the service, its agent and handler, how the handler works (a controller, the
// evaluation frame of 29 and 59, the reload check of 51 and 52, the edge exchange of 61), the
// controller class and operation, what the controller is made with (the handler's supplier or the
// workspace) and whether the operation also gets the workspace's address.
#pragma once

#include <array>

#include "fnd/VError.h"
#include "fnd/VExchange.h"

class IWorkSpace;

enum class V_GlasRouteKind { Controller, Evaluate, ArtikelPreise, CheckReload, EdgeExchange };
enum class V_GlasMadeWith { Supplier, Workspace, Nothing };

struct V_GlasServiceRoute {
  int service;
  const wchar_t* handler;  // "Agent::Handler"
  V_GlasRouteKind kind;
  const wchar_t* controller;  // the class made for the call (controllers and evaluation)
  const wchar_t* operation;
  V_GlasMadeWith madeWith;
  bool passesWorkspace;  // the operation also gets the workspace's address
};

namespace glas_routes {
using K = V_GlasRouteKind;
using M = V_GlasMadeWith;
inline constexpr const wchar_t* kData = L"V_GlasProduktDataControler";
inline constexpr const wchar_t* kSprossen = L"V_GlasSprossenDataControler";
inline constexpr const wchar_t* kTree = L"V_GlasStdProduktTreeControler";
inline constexpr const wchar_t* kMapping = L"V_GlasProduktMappingControler";
inline constexpr const wchar_t* kCheckUp = L"V_GlasProduktCheckUpControler";
inline constexpr const wchar_t* kMaterial = L"V_EvaluateMaterial";
}  // namespace glas_routes

inline constexpr std::array<V_GlasServiceRoute, 28> kGlasServiceRoutes = [] {
  using namespace glas_routes;
  return std::array<V_GlasServiceRoute, 28>{{
      {29, L"V_GlasExternServiceAgent::Evaluate", K::Evaluate, kMaterial, L"Evaluate", M::Supplier, false},
      {30, L"V_GlasProduktServiceAgent::ProduktCheckUp", K::Controller, kCheckUp, L"ProduktCheckUp", M::Supplier,
       false},
      {31, L"V_GlasExternServiceAgent::GetFpDaten", K::Controller, kData, L"GetFpDaten", M::Supplier, false},
      {34, L"V_GlasExternServiceAgent::GetStdProduktTree", K::Controller, kTree, L"GetTree", M::Workspace, false},
      {35, L"V_GlasExternServiceAgent::GetProduktByKeys", K::Controller, kData, L"GetProduktByKeys", M::Supplier,
       false},
      {36, L"V_GlasExternServiceAgent::GetProduktDaten", K::Controller, kData, L"GetProduktDaten", M::Supplier, false},
      {37, L"V_GlasExternServiceAgent::GetRequestProduktByKeys", K::Controller, kData, L"GetRequestProduktByKeys",
       M::Supplier, false},
      {38, L"V_GlasExternServiceAgent::CheckRequestProdukt", K::Controller, kData, L"CheckRequestProdukt", M::Supplier,
       false},
      {39, L"V_GlasExternServiceAgent::GetStdProduktByKey", K::Controller, kData, L"GetStdProduktByKey", M::Supplier,
       false},
      {40, L"V_GlasExternServiceAgent::GetProduktByKeys2", K::Controller, kData, L"GetProduktByKeys2", M::Supplier,
       false},
      {41, L"V_GlasExternServiceAgent::GetModellZuschlagListe", K::Controller, kData, L"GetModellZuschlagListe",
       M::Supplier, false},
      {42, L"V_GlasExternServiceAgent::MapProdukt", K::Controller, kMapping, L"MapProdukt", M::Workspace, false},
      {43, L"V_GlasExternServiceAgent::ExistsStandardProdukt", K::Controller, kTree, L"ExistsStandardProdukt",
       M::Workspace, false},
      {44, L"V_GlasExternServiceAgent::GetSystemSprossenTexte", K::Controller, kSprossen, L"GetSystemSprossenTexte",
       M::Supplier, false},
      {47, L"V_GlasExternServiceAgent::CompleteSprosse", K::Controller, kSprossen, L"CompleteSprosse", M::Supplier,
       false},
      {48, L"V_GlasExternServiceAgent::PrepareSprossenRequest", K::Controller, kSprossen, L"PrepareSprossenRequest",
       M::Supplier, false},
      {49, L"V_GlasExternServiceAgent::CompleteSprosseFromItem", K::Controller, kSprossen, L"CompleteSprosseFromItem",
       M::Supplier, false},
      {50, L"V_GlasExternServiceAgent::MapSprosse", K::Controller, kSprossen, L"MapSprosse", M::Supplier, false},
      {51, L"V_GlasExternServiceAgent::CheckReload", K::CheckReload, nullptr, L"CheckAllTables", M::Nothing, false},
      {52, L"V_GlasExternServiceAgent::CheckReload", K::CheckReload, nullptr, L"CheckForChanges", M::Nothing, false},
      {54, L"V_GlasExternServiceAgent::GetProduktTexte", K::Controller, kData, L"GetProduktTexte", M::Supplier, false},
      {55, L"V_GlasExternServiceAgent::GetProduktDuplikatListe", K::Controller, kData, L"GetProduktDuplikatListe",
       M::Supplier, true},
      {56, L"V_GlasExternServiceAgent::GetProduktBestellTexte", K::Controller, kData, L"GetProduktBestellTexte",
       M::Supplier, false},
      {57, L"V_GlasExternServiceAgent::GetGlasDickenListe", K::Controller, kData, L"GetGlasDickenListe", M::Supplier,
       true},
      {58, L"V_GlasExternServiceAgent::CorrectVerbundglasAufbau", K::Controller, kData, L"CorrectVerbundglasAufbau",
       M::Supplier, true},
      {59, L"V_GlasExternServiceAgent::EvaluateArtikelPreise", K::ArtikelPreise, kMaterial, L"EvaluateArtikelPreise",
       M::Supplier, false},
      {60, L"V_GlasExternServiceAgent::GetRandAustausch", K::Controller, kData, L"GetRandAustausch", M::Supplier,
       false},
      {61, L"V_GlasProduktServiceAgent::IsRandAustauschErlaubt", K::EdgeExchange, nullptr, L"IsRandAustauschErlaubt",
       M::Supplier, false},
  }};
}();

// The route of the service, or null.
const V_GlasServiceRoute* VGlasFindRoute(int service);

// The standard handler: the reply "service_data", a supplier when the route asks for one, the
// registered controller made with it (or with the workspace), the operation run; the controller ends
// before the supplier, and the reply is answered whatever the operation answered. Without a
// registered controller, or when it declines the operation: null and "service N is not available in
// this build". An exception of the
// operation passes to the dispatch; nothing that the handler made is left behind.
V_ExchangeItemClass* VGlasRunControllerRoute(int service, V_ExchangeItemClass* input, V_Error& error,
                                             IWorkSpace*& workspace);

// The registration points through which the controllers, the evaluation and the component classes
// plug into the service agents. The agents never name those classes: a service whose controller is
// not registered answers null and "service N is not available in this build", as before.
//
// - Controllers (services 30, 31, 34 to 44, 47 to 50, 54 to 58, 60): RegisterController under the
//   controller's class name as the routing table names it (V_GlasServiceRoutes.h), with a factory
//   that makes the controller for one call from the handler's supplier or the workspace.
// - Evaluation (29, 59): RegisterEvaluation with the factories of the material evaluation (made
//   with the supplier and the business server's connection text) and of the working times.
// - Construction data: RegisterConstructionDataDrop, run when service 51 or 52 found a change.
// - Edge exchange (61): what the spacer and seal classes answer, registered from the start
//   (VGlasEdgeExchange.h); RegisterEdgeExchange replaces it.
// A registered controller may decline an operation it does not run yet (V_GlasController::Handles):
// that service still answers null and "service N is not available in this build".
// Registering an empty function removes the registration. Registrations are process-wide; they are
// made and used on the host's thread.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "fnd/VError.h"
#include "fnd/VErrorLog.h"
#include "fnd/VExchange.h"
#include "fnd/VId.h"
#include "fnd/VLStringW.h"

class IWorkSpace;
class V_GlasDataSupplier;

// A controller as an agent runs it: made for one call, it runs one operation.
class V_GlasController {
 public:
  virtual ~V_GlasController();
  // Runs the operation of that name with the input, the reply and the caller's error; `workspace` is
  // the workspace's address for the operations that take it (services 55, 57, 58), else null. The
  // agent does not use the answer.
  virtual bool Run(const V_LStringW& operation, V_ExchangeItemClass* input, V_ExchangeItemClass* reply, V_Error& error,
                   IWorkSpace** workspace) = 0;
  // Whether this build of the controller runs the operation; the agent answers a service whose
  // operation it declines as one whose controller is not registered.
  virtual bool Handles(const V_LStringW& /*operation*/) const { return true; }
};

// What a controller is made with: the handler's supplier (null for the controllers made on the
// workspace) and the workspace. The controller must not outlive the call; it ends before the supplier.
struct V_GlasControllerMaking {
  V_GlasDataSupplier* supplier = nullptr;
  IWorkSpace* workspace = nullptr;
};
using V_GlasControllerFactory = std::function<std::unique_ptr<V_GlasController>(const V_GlasControllerMaking&)>;

// The material evaluation of one glass unit (29) and the article prices (59).
class V_GlasMaterialEvaluation {
 public:
  virtual ~V_GlasMaterialEvaluation();
  virtual bool Evaluate(V_ExchangeItemClass* input, V_ExchangeItemClass* reply, V_ErrorLog& log) = 0;
  virtual bool EvaluateArtikelPreise(V_ExchangeItemClass* input, V_ExchangeItemClass* reply, V_ErrorLog& log) = 0;
};
// The working times of the unit evaluated just before (29).
class V_GlasTimesEvaluation {
 public:
  virtual ~V_GlasTimesEvaluation();
  virtual bool Evaluate(V_ExchangeItemClass* reply, V_ErrorLog& log) = 0;
};
// The connection text may carry credentials: it is handed on, never written anywhere.
using V_GlasMaterialFactory =
    std::function<std::unique_ptr<V_GlasMaterialEvaluation>(V_GlasDataSupplier* supplier, const V_LStringW& versionId)>;
using V_GlasTimesFactory = std::function<std::unique_ptr<V_GlasTimesEvaluation>(V_GlasDataSupplier* supplier)>;

// What service 61 asks of the spacer and seal classes: whether the base of the spacer (of the
// secondary seal) allows the edge exchange; no answer when the component or its base is missing.
struct V_GlasEdgeExchangeLookups {
  std::function<std::optional<bool>(V_GlasDataSupplier& supplier, const V_ID& spacer)> spacerBaseAllows;
  std::function<std::optional<bool>(V_GlasDataSupplier& supplier, const V_ID& seal)> sealBaseAllows;
};

class V_GlasServiceSeams {
 public:
  static void RegisterController(const V_LStringW& controllerClass, V_GlasControllerFactory factory);
  // The factory registered under the class name, or null.
  static const V_GlasControllerFactory* FindController(const V_LStringW& controllerClass);

  static void RegisterEvaluation(V_GlasMaterialFactory material, V_GlasTimesFactory times);
  static const V_GlasMaterialFactory& MaterialEvaluation();
  static const V_GlasTimesFactory& TimesEvaluation();

  static void RegisterConstructionDataDrop(std::function<void()> drop);
  // Drops the construction data's input data; nothing while none is registered.
  static void DropConstructionData();

  static void RegisterEdgeExchange(V_GlasEdgeExchangeLookups lookups);
  static const V_GlasEdgeExchangeLookups& EdgeExchange();
};

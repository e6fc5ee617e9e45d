/*
 * Keeps one process-wide set of factories and callbacks in a function-local static, so the first
 * caller, even during static initialization, finds it constructed. The Register functions
 * overwrite a slot and the getters hand out references or pointers into it, so later registrations
 * show through them. Only the edge exchange starts out filled; the other slots stay empty until
 * registered.
 */
#include "supply/VGlasServiceSeams.h"

#include "supply/VGlasEdgeExchange.h"

#include <map>
#include <string>

namespace {

struct Registrations {
  std::map<std::wstring, V_GlasControllerFactory> controllers;
  V_GlasMaterialFactory material;
  V_GlasTimesFactory times;
  std::function<void()> dropConstructionData;
  V_GlasEdgeExchangeLookups edgeExchange = VGlasEdgeExchangeOfComponents();
};

Registrations& All() {
  static Registrations registrations;
  return registrations;
}

}  // namespace

V_GlasController::~V_GlasController() = default;
V_GlasMaterialEvaluation::~V_GlasMaterialEvaluation() = default;
V_GlasTimesEvaluation::~V_GlasTimesEvaluation() = default;

void V_GlasServiceSeams::RegisterController(const V_LStringW& controllerClass, V_GlasControllerFactory factory) {
  if (factory) {
    All().controllers[std::wstring(controllerClass.view())] = std::move(factory);
  } else {
    All().controllers.erase(std::wstring(controllerClass.view()));
  }
}

// The pointer aims into the map node: registering other classes leaves it valid, replacing this
// factory changes what it points to, and erasing it leaves it dangling.
const V_GlasControllerFactory* V_GlasServiceSeams::FindController(const V_LStringW& controllerClass) {
  auto found = All().controllers.find(std::wstring(controllerClass.view()));
  return found != All().controllers.end() ? &found->second : nullptr;
}

void V_GlasServiceSeams::RegisterEvaluation(V_GlasMaterialFactory material, V_GlasTimesFactory times) {
  All().material = std::move(material);
  All().times = std::move(times);
}

const V_GlasMaterialFactory& V_GlasServiceSeams::MaterialEvaluation() { return All().material; }
const V_GlasTimesFactory& V_GlasServiceSeams::TimesEvaluation() { return All().times; }

void V_GlasServiceSeams::RegisterConstructionDataDrop(std::function<void()> drop) {
  All().dropConstructionData = std::move(drop);
}

void V_GlasServiceSeams::DropConstructionData() {
  // Calling an empty std::function throws, hence the test.
  if (All().dropConstructionData) All().dropConstructionData();
}

void V_GlasServiceSeams::RegisterEdgeExchange(V_GlasEdgeExchangeLookups lookups) {
  All().edgeExchange = std::move(lookups);
}

const V_GlasEdgeExchangeLookups& V_GlasServiceSeams::EdgeExchange() { return All().edgeExchange; }

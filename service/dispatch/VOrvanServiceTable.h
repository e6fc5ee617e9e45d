// The table of the 61 services: for each number its handler, named by agent class and operation, the
// call form in which the dispatch hands it the provider's members, and whether it needs an open
// database. Internal to the library and its tests.
//
// Call forms (after the request and the caller's error):
//   A the workspace by reference                  E the database by reference, the workspace's value
//   B database, workspace, version id by reference F as E, then the version id by reference
//   C database and workspace by reference          G as C, then the entry's flag
//   D nothing further                              H as E, then a copy of the version id
// The form of an entry is the index of its handler's alternative in V_ServiceHandler. Each real
// handler fetches its agent with the agent's Instance when it is called.
//
// Each entry also tells what the service reads and answers (V_ServiceDescription): its request keys
// that no class description holds, with their types, defaults and how a missing one is answered, and
// its reply keys. The reference of the services (tools/orvan-reference, docs/services.md) and the
// checks of the host program are written from it; a service without a description is one that
// answers "not available in this build".
//
// V_ServiceTableOverride is the tests' hook: it replaces one entry's handler by another of the same
// form for its lifetime, so that a test sees which arguments the dispatch passes.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <variant>
#include <vector>

#include "fnd/VError.h"
#include "fnd/VExchange.h"
#include "fnd/VLStringW.h"

class IDataBase;
class IWorkSpace;

enum class V_CallForm { A, B, C, D, E, F, G, H };

using V_HandlerA = std::function<V_ExchangeItemClass*(V_ExchangeItemClass*, V_Error&, IWorkSpace*&)>;
using V_HandlerB =
    std::function<V_ExchangeItemClass*(V_ExchangeItemClass*, V_Error&, IDataBase*&, IWorkSpace*&, V_LStringW&)>;
using V_HandlerC = std::function<V_ExchangeItemClass*(V_ExchangeItemClass*, V_Error&, IDataBase*&, IWorkSpace*&)>;
using V_HandlerD = std::function<V_ExchangeItemClass*(V_ExchangeItemClass*, V_Error&)>;
using V_HandlerE = std::function<V_ExchangeItemClass*(V_ExchangeItemClass*, V_Error&, IDataBase*&, IWorkSpace*)>;
using V_HandlerF =
    std::function<V_ExchangeItemClass*(V_ExchangeItemClass*, V_Error&, IDataBase*&, IWorkSpace*, V_LStringW&)>;
using V_HandlerG = std::function<V_ExchangeItemClass*(V_ExchangeItemClass*, V_Error&, IDataBase*&, IWorkSpace*&, bool)>;
using V_HandlerH =
    std::function<V_ExchangeItemClass*(V_ExchangeItemClass*, V_Error&, IDataBase*&, IWorkSpace*, V_LStringW)>;

using V_ServiceHandler =
    std::variant<V_HandlerA, V_HandlerB, V_HandlerC, V_HandlerD, V_HandlerE, V_HandlerF, V_HandlerG, V_HandlerH>;

// A handler of the given form made from any callable of that form's signature.
template <V_CallForm Form, class Callable>
V_ServiceHandler MakeServiceHandler(Callable&& callable) {
  constexpr auto index = static_cast<std::size_t>(Form);
  return V_ServiceHandler(std::in_place_index<index>,
                          std::variant_alternative_t<index, V_ServiceHandler>(std::forward<Callable>(callable)));
}

// The type of a request or reply key: a value's type, or an item, a sequence of items, or a business
// object of the class that "classnr" names (its keys: the class's exchange keys).
enum class V_ServiceKeyType : std::uint8_t {
  String,
  Int16,
  Int32,
  Double,
  Kid,
  Bool,
  Blob,
  Currency,
  Item,
  Sequence,
  Object
};

// What a missing request key (absent, null or of another type) makes the service do.
enum class V_ServiceKeyUse : std::uint8_t {
  Optional,  // the default counts
  Required,  // "APF_ERR_MISSING_XVALUE" with the key in the error, "b_ret" false
  Reported,  // "APF_ERR_MISSING_XVALUE" with the key in the error, then the default counts
  Needed,    // "b_ret" false, nothing in the error
  Logged,    // "APF_ERR_MISSING_XVALUE" with the key in the reply's "errorlog", "valid" false (controllers
             // and the evaluation)
};

// The class numbers a key applies to, among those the service accepts.
enum class V_ServiceKeyClasses : std::uint8_t {
  All,
  SupplierLists,  // the classes whose list has the supplier options (V_GlasBoListFamily::GetBOList)
  KidOrKurzBez,   // the classes found by "kid" or "kurzbez" (V_GlasBoKeyGroup::KidOrKurzBez)
  Listed,         // the numbers of `classes`
};

struct V_ServiceKey {
  const wchar_t* key = L"";
  V_ServiceKeyType type = V_ServiceKeyType::String;
  V_ServiceKeyUse use = V_ServiceKeyUse::Optional;
  const wchar_t* defaultValue = nullptr;  // what an absent key counts as, as written in a request; null: none
  const wchar_t* meaning = L"";
  V_ServiceKeyClasses applies = V_ServiceKeyClasses::All;
  std::span<const int> classes{};  // Listed: the class numbers
  // An item's values, or those of each item of a sequence; empty: not described. A key of another
  // item than those listed is not read.
  std::span<const V_ServiceKey> members{};
};

struct V_ServiceDescription {
  const wchar_t* summary = nullptr;  // null: the service is not available in this build
  std::span<const V_ServiceKey> request{};
  std::span<const V_ServiceKey> reply{};
  // The service reads "classnr": the class numbers it accepts, in order; null: it reads none.
  std::vector<int> (*classNumbers)(int service) = nullptr;
};

inline constexpr int kFirstService = 1;
inline constexpr int kLastService = 61;

struct V_ServiceEntry {
  int number = 0;
  const wchar_t* handlerName = L"";  // "Agent::Operation"; service 15 names both of its calls
  bool needsDatabase = false;        // answered "no database open" while none is
  bool flag = false;                 // form G: the flag handed to the handler
  V_ServiceHandler handler;
  V_ServiceDescription description{};

  V_CallForm Form() const { return static_cast<V_CallForm>(handler.index()); }
};

// The entry of a service number from kFirstService to kLastService, or null for any other number.
const V_ServiceEntry* VGetServiceEntry(int number);

class V_ServiceTableOverride {
 public:
  // Throws std::invalid_argument for a number outside the table or a handler of another form.
  V_ServiceTableOverride(int number, V_ServiceHandler handler);
  ~V_ServiceTableOverride();
  V_ServiceTableOverride(const V_ServiceTableOverride&) = delete;
  V_ServiceTableOverride& operator=(const V_ServiceTableOverride&) = delete;

 private:
  int m_number;
  V_ServiceHandler m_saved;
};

// What the host program checks in the calls it runs, from the reference of the services and classes
// that is compiled into it (host/HostReference.h; tools/orvan-reference writes it from the service
// table and the class registry, as docs/services.md and docs/classes.md).
//
// The reference is one JSON object:
//   {"services": [{"service": N, "handler", "available", "needsDatabase", "summary", "classes": [n...],
//                  "request": [key...], "reply": [key...]}, ...],
//    "classes": [{"classnr": n, "factoryKey", "class", "table", "exchangeVersion", "services": [N...],
//                 "keys": [{"key", "type", "columns": [...], "insertNeeds", "values": [{"key", "type"}]}],
//                 "insertNeeds": [{"column", "keys": [...]}]}, ...]}
// where a service's key is {"key", "type", "use", "default", "meaning", "classes" (absent: every class
// number the service takes), "members": [key...] (the values of an item, or of each item of a
// sequence)}. "services" lists 1 to 61; a service that is not available has no keys. A class's
// "insertNeeds" names, per column that takes no null, the keys of which an insert needs one.
//
// Before anything runs, each call's request is looked at: a key the service does not read (or not
// for the call's class number), a key of a "bo" that the class does not have, and the keys that an
// insert's "bo" lacks while the class needs them. After a call that answered "b_ret" false with no
// error, the request often tells why (a class number the service does not take, no "bo", a kid
// that names nothing); the host says so. Neither changes what the library is sent or answers.
#pragma once

#include <cstddef>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "fnd/VExchange.h"

namespace orvan_host {

class Reference {
 public:
  // The reference's JSON text; throws nlohmann::json::exception when it does not read.
  explicit Reference(std::string_view json);

  // The entry of a service number or class number, or null.
  const nlohmann::json* Service(int number) const;
  const nlohmann::json* Class(int classNr) const;
  // The key of that name in a list of keys of this reference ("request", "members", a class's
  // "keys" or a key's "values"), or null; looked up in an index made once, not by a walk of the list.
  const nlohmann::json* Key(const nlohmann::json& keys, std::string_view name) const;

 private:
  void IndexKeys(const nlohmann::json& keys);

  nlohmann::json m_json;
  std::map<int, const nlohmann::json*> m_services;
  std::map<int, const nlohmann::json*> m_classes;
  // Per list of keys (by its address in m_json), its keys by name (the first of a repeated name).
  std::unordered_map<const nlohmann::json*, std::unordered_map<std::string, const nlohmann::json*>> m_keys;
};

// Something the host found in a call: where (an offset into the text) and what.
struct Finding {
  std::size_t at = 0;
  std::string message;
};

// The findings of one call of the service whose request's content is `request` (a view into
// `text`; empty: an empty request): keys not read, keys a "bo" of a class does not have, and
// every key an insert's "bo" lacks.
std::vector<Finding> CheckCall(const Reference& reference, int service, std::string_view request,
                               std::string_view text);

// Why a call that answered "b_ret" false without an error entry did so, when the request shows it.
std::optional<std::string> FalseAnswerCause(const Reference& reference, int service,
                                            const V_ExchangeItemClass& request);

}  // namespace orvan_host

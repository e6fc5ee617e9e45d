#include "ServiceReference.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <sstream>
#include <vector>

#include "bo/core/VGlasBoKeyReference.h"
#include "fnd/VLStringW.h"
#include "service/VGlasBoClassRegistry.h"
#include "service/dispatch/VOrvanServiceTable.h"

namespace orvan_reference {

namespace {

using Json = nlohmann::ordered_json;

std::string Utf8(const wchar_t* text) { return text != nullptr ? V_LStringW(text).ToUtf8() : std::string(); }
std::string Utf8(const std::wstring& text) { return V_LStringW(text.c_str()).ToUtf8(); }

const char* TypeName(V_ServiceKeyType type) {
  switch (type) {
    case V_ServiceKeyType::String: return "String";
    case V_ServiceKeyType::Int16: return "Int16";
    case V_ServiceKeyType::Int32: return "Int32";
    case V_ServiceKeyType::Double: return "Double";
    case V_ServiceKeyType::Kid: return "Kid";
    case V_ServiceKeyType::Bool: return "Bool";
    case V_ServiceKeyType::Blob: return "Blob";
    case V_ServiceKeyType::Currency: return "Currency";
    case V_ServiceKeyType::Item: return "Item";
    case V_ServiceKeyType::Sequence: return "Sequence";
    case V_ServiceKeyType::Object: return "Object";
  }
  return "";
}

const char* UseName(V_ServiceKeyUse use) {
  switch (use) {
    case V_ServiceKeyUse::Optional: return "optional";
    case V_ServiceKeyUse::Required: return "required";
    case V_ServiceKeyUse::Reported: return "reported";
    case V_ServiceKeyUse::Needed: return "needed";
    case V_ServiceKeyUse::Logged: return "logged";
  }
  return "";
}

// What a missing key does, for a reader.
const char* UseText(V_ServiceKeyUse use) {
  switch (use) {
    case V_ServiceKeyUse::Optional: return "optional";
    case V_ServiceKeyUse::Required: return "required: error key, \"b_ret\" false";
    case V_ServiceKeyUse::Reported: return "error key, then the default";
    case V_ServiceKeyUse::Needed: return "needed: \"b_ret\" false, no error";
    case V_ServiceKeyUse::Logged: return "required: error key in \"errorlog\", \"valid\" false";
  }
  return "";
}

std::string ValueTypeName(AT_DataType type, bool subItem) { return subItem ? "Item" : Utf8(AT_DataTypeName(type)); }

std::string NumberList(const std::vector<int>& numbers) {
  std::string text;
  for (std::size_t i = 0; i < numbers.size(); ++i) text += (i > 0 ? ", " : "") + std::to_string(numbers[i]);
  return text;
}

// A text for a Markdown table cell.
std::string Cell(const std::string& text) {
  std::string out;
  for (char c : text) out += c == '|' ? std::string("\\|") : std::string(1, c);
  return out;
}
std::string Code(const std::string& text) { return text.empty() ? std::string() : "`" + text + "`"; }

// The class numbers a key of the service applies to; empty optional: every number it accepts.
std::optional<std::vector<int>> KeyClasses(const V_ServiceKey& key, const std::vector<int>& accepted) {
  std::vector<int> numbers;
  switch (key.applies) {
    case V_ServiceKeyClasses::All: return std::nullopt;
    case V_ServiceKeyClasses::Listed: numbers.assign(key.classes.begin(), key.classes.end()); break;
    case V_ServiceKeyClasses::SupplierLists:
    case V_ServiceKeyClasses::KidOrKurzBez:
      for (int number : accepted) {
        const V_GlasBoClass* row = V_GlasBoClassRegistry::Find(number);
        if (row == nullptr) continue;
        const bool applies = key.applies == V_ServiceKeyClasses::SupplierLists
                                 ? row->listFamily == V_GlasBoListFamily::GetBOList
                                 : row->keyGroup == V_GlasBoKeyGroup::KidOrKurzBez;
        if (applies) numbers.push_back(number);
      }
      break;
  }
  return numbers;
}

std::vector<int> AcceptedClasses(const V_ServiceEntry& entry) {
  const auto& describe = entry.description.classNumbers;
  return describe != nullptr ? describe(entry.number) : std::vector<int>();
}

Json KeysJson(std::span<const V_ServiceKey> keys, const std::vector<int>& accepted) {
  Json list = Json::array();
  for (const V_ServiceKey& key : keys) {
    Json k;
    k["key"] = Utf8(key.key);
    k["type"] = TypeName(key.type);
    k["use"] = UseName(key.use);
    k["default"] = key.defaultValue != nullptr ? Json(Utf8(key.defaultValue)) : Json();
    k["meaning"] = Utf8(key.meaning);
    if (const auto classes = KeyClasses(key, accepted)) k["classes"] = *classes;
    if (!key.members.empty()) k["members"] = KeysJson(key.members, accepted);
    list.push_back(std::move(k));
  }
  return list;
}

Json ServicesJson() {
  Json services = Json::array();
  for (int number = kFirstService; number <= kLastService; ++number) {
    const V_ServiceEntry& entry = *VGetServiceEntry(number);
    const V_ServiceDescription& d = entry.description;
    const std::vector<int> accepted = AcceptedClasses(entry);
    Json s;
    s["service"] = number;
    s["handler"] = Utf8(entry.handlerName);
    s["available"] = d.summary != nullptr;
    s["needsDatabase"] = entry.needsDatabase;
    if (d.summary == nullptr) {
      services.push_back(std::move(s));
      continue;
    }
    s["summary"] = Utf8(d.summary);
    if (d.classNumbers != nullptr) s["classes"] = accepted;
    s["request"] = KeysJson(d.request, accepted);
    s["reply"] = KeysJson(d.reply, accepted);
    services.push_back(std::move(s));
  }
  return services;
}

std::vector<int> ServicesOfClass(int classNr) {
  std::vector<int> numbers;
  for (int number = kFirstService; number <= kLastService; ++number) {
    const V_ServiceEntry& entry = *VGetServiceEntry(number);
    if (entry.description.summary == nullptr) continue;
    const std::vector<int> accepted = AcceptedClasses(entry);
    if (std::find(accepted.begin(), accepted.end(), classNr) != accepted.end()) numbers.push_back(number);
  }
  return numbers;
}

Json ClassesJson() {
  Json classes = Json::array();
  for (const V_GlasBoClass& row : V_GlasBoClassRegistry::Classes()) {
    const V_GlasBoClassReference reference = row.describe();
    Json c;
    c["classnr"] = row.classNr;
    c["factoryKey"] = Utf8(row.factoryKey);
    c["class"] = Utf8(row.className);
    c["table"] = Utf8(row.tableName);
    c["exchangeVersion"] = reference.exchangeVersion;
    c["services"] = ServicesOfClass(row.classNr);
    Json keys = Json::array();
    for (const V_GlasBoKeyReference& key : reference.keys) {
      Json k;
      k["key"] = Utf8(key.key);
      k["type"] = ValueTypeName(key.type, key.subItem);
      Json columns = Json::array();
      for (const std::wstring& column : key.columns) columns.push_back(Utf8(column));
      k["columns"] = std::move(columns);
      k["insertNeeds"] = key.insertNeeds;
      if (!key.subItemValues.empty()) {
        Json values = Json::array();
        for (const auto& [name, type] : key.subItemValues) {
          values.push_back(Json{{"key", Utf8(name)}, {"type", ValueTypeName(type, false)}});
        }
        k["values"] = std::move(values);
      }
      keys.push_back(std::move(k));
    }
    c["keys"] = std::move(keys);
    Json needs = Json::array();
    for (const V_GlasBoInsertNeed& need : reference.insertNeeds) {
      Json keyNames = Json::array();
      for (const std::wstring& key : need.keys) keyNames.push_back(Utf8(key));
      needs.push_back(Json{{"column", Utf8(need.column)}, {"keys", std::move(keyNames)}});
    }
    c["insertNeeds"] = std::move(needs);
    classes.push_back(std::move(c));
  }
  return classes;
}

constexpr const char* kRegenerate =
    "Written by `orvan-reference` from the code (the service table `service/dispatch/VOrvanServiceTable.cpp`, the class "
    "registry `service/VGlasBoClassRegistry.cpp` and the classes' descriptions); do not edit. After a change run "
    "`cmake --build build --target reference-docs`; the test `reference_docs` fails while this file differs from "
    "what the program writes.\n";

// The request or reply keys of a service as table rows; members follow their item with the path.
void KeyRows(std::ostringstream& out, const Json& keys, const std::string& prefix, bool request) {
  for (const Json& k : keys) {
    std::string name = prefix + k["key"].get<std::string>();
    std::string classes = k.contains("classes") ? NumberList(k["classes"].get<std::vector<int>>()) : "";
    const std::string type = k["type"].get<std::string>();
    std::string typeText = type == "Object" ? "object of the class" : type;
    out << "| " << Code(name) << " | " << typeText;
    if (request) {
      const V_ServiceKeyUse use = k["use"] == "required"   ? V_ServiceKeyUse::Required
                                  : k["use"] == "reported" ? V_ServiceKeyUse::Reported
                                  : k["use"] == "needed"   ? V_ServiceKeyUse::Needed
                                  : k["use"] == "logged"   ? V_ServiceKeyUse::Logged
                                                           : V_ServiceKeyUse::Optional;
      out << " | " << UseText(use) << " | " << (k["default"].is_null() ? "" : Code(k["default"].get<std::string>()));
    }
    out << " | " << (classes.empty() ? "all" : classes) << " | " << Cell(k["meaning"].get<std::string>()) << " |\n";
    if (k.contains("members")) {
      KeyRows(out, k["members"], name + (type == "Sequence" ? "[]." : "."), request);
    }
  }
}

// The services whose request (top level) holds the key.
std::vector<int> ServicesReading(const Json& services, const std::string& key) {
  std::vector<int> numbers;
  for (const Json& s : services) {
    if (!s.contains("request")) continue;
    for (const Json& k : s["request"]) {
      if (k["key"] == key) numbers.push_back(s["service"].get<int>());
    }
  }
  return numbers;
}

}  // namespace

std::string ServicesMarkdown() {
  const Json services = ServicesJson();
  std::ostringstream out;
  out << "# The services\n\n" << kRegenerate << "\n";
  out << "A host calls service N with a request item and gets the reply item \"service_data\" "
         "(`IOrvan::ExecuteService`). Request values are read by name and type: a value of another type "
         "counts as missing. \"missing\" tells what a missing key makes the service do; a service never "
         "reads a key that its table does not list. The keys of an object (\"bo\" of the class "
         "\"classnr\" names) are the class's exchange keys: [classes.md](classes.md).\n\n";
  out << "Services that read \"s_apppath\": " << NumberList(ServicesReading(services, "s_apppath"))
      << ". Services that read \"u_id\": " << NumberList(ServicesReading(services, "u_id")) << ".\n\n";
  out << "| No. | handler | needs an open database | what it does |\n|---|---|---|---|\n";
  for (const Json& s : services) {
    const int number = s["service"].get<int>();
    out << "| " << number << " | `" << s["handler"].get<std::string>() << "` | "
        << (s["needsDatabase"].get<bool>() ? "yes" : "no") << " | ";
    if (s["available"].get<bool>()) {
      out << "[" << Cell(s["summary"].get<std::string>()) << "](#service-" << number << ")";
    } else {
      out << "not available in this build";
    }
    out << " |\n";
  }
  out << "\nA service that needs an open database answers \"b_ret\" false and the error text \"no database "
         "open\" before service 14 and after service 15. A service not available in this build answers null and "
         "the error text \"service N is not available in this build\". A number outside 1 to 61 answers null "
         "and the error text \"Exception in OrvanServiceProvider\".\n";
  for (const Json& s : services) {
    if (!s["available"].get<bool>()) continue;
    const int number = s["service"].get<int>();
    out << "\n## Service " << number << "\n\n";
    std::string summary = s["summary"].get<std::string>();
    if (!summary.empty() && summary[0] >= 'a' && summary[0] <= 'z')
      summary[0] = static_cast<char>(summary[0] - 'a' + 'A');
    out << Cell(summary) << ". `" << s["handler"].get<std::string>() << "`; "
        << (s["needsDatabase"].get<bool>() ? "needs an open database" : "runs without an open database");
    if (s.contains("classes")) out << "; class numbers " << NumberList(s["classes"].get<std::vector<int>>());
    out << ".\n\nRequest:";
    if (s["request"].empty()) {
      out << " nothing is read.\n";
    } else {
      out << "\n\n| key | type | missing | default | classes | meaning |\n|---|---|---|---|---|---|\n";
      KeyRows(out, s["request"], "", true);
    }
    out << "\nReply:\n\n| key | type | classes | meaning |\n|---|---|---|---|\n";
    KeyRows(out, s["reply"], "", false);
  }
  return out.str();
}

std::string ClassesMarkdown() {
  const Json classes = ClassesJson();
  std::ostringstream out;
  out << "# The classes\n\n" << kRegenerate << "\n";
  out << "Each class number (\"classnr\") names a business-object class, one row per object in its table. "
         "An object is exchanged as an item of the keys below, in this order; the item's \"$version\" may be "
         "1 to the exchange version. A key's value of another type than the one given makes the item one "
         "the class cannot read. \"insert needs it\": the key's column takes no null and an item without it "
         "leaves the column empty, so that service 23 fails without it. A key that fills several columns "
         "names them all; a sub-item's values are listed beneath it.\n\n";
  out << "| classnr | class | table | exchange version | services |\n|---|---|---|---|---|\n";
  for (const Json& c : classes) {
    const int number = c["classnr"].get<int>();
    out << "| [" << number << "](#class-" << number << ") | `" << c["class"].get<std::string>() << "` | `"
        << c["table"].get<std::string>() << "` | " << c["exchangeVersion"].get<int>() << " | "
        << NumberList(c["services"].get<std::vector<int>>()) << " |\n";
  }
  for (const Json& c : classes) {
    const int number = c["classnr"].get<int>();
    out << "\n## Class " << number << "\n\n`" << c["class"].get<std::string>() << "` (\""
        << c["factoryKey"].get<std::string>() << "\"), table `" << c["table"].get<std::string>()
        << "`, exchange version " << c["exchangeVersion"].get<int>() << ".";
    // What an insert needs: a key, or one of several keys, per column that takes no null.
    std::vector<std::string> needed;
    std::map<std::string, std::string> needText;  // by key: "yes" or "or the others"
    std::vector<std::string> unfilled;
    for (const Json& need : c["insertNeeds"]) {
      const std::vector<std::string> keys = need["keys"].get<std::vector<std::string>>();
      std::string text;
      for (std::size_t i = 0; i < keys.size(); ++i) text += (i == 0 ? "" : " or ") + ("\"" + keys[i] + "\"");
      if (keys.empty()) unfilled.push_back(Code(need["column"].get<std::string>()));
      if (!keys.empty() && std::find(needed.begin(), needed.end(), text) == needed.end()) needed.push_back(text);
      for (const std::string& key : keys) {
        if (keys.size() == 1) {
          needText[key] = "yes";
        } else if (needText[key] != "yes") {
          std::string others;
          for (const std::string& other : keys) {
            if (other != key) others += (others.empty() ? "" : ", ") + Code(other);
          }
          needText[key] = "or " + others;
        }
      }
    }
    out << " An insert needs ";
    if (needed.empty()) out << "no key";
    for (std::size_t i = 0; i < needed.size(); ++i) out << (i == 0 ? "" : ", ") << needed[i];
    out << ".\n\n| key | type | insert needs it | column |\n|---|---|---|---|\n";
    for (const Json& k : c["keys"]) {
      std::string columns;
      for (const Json& column : k["columns"])
        columns += (columns.empty() ? "" : ", ") + Code(column.get<std::string>());
      out << "| " << Code(k["key"].get<std::string>()) << " | " << k["type"].get<std::string>() << " | "
          << needText[k["key"].get<std::string>()] << " | " << columns << " |\n";
      if (k.contains("values")) {
        for (const Json& v : k["values"]) {
          out << "| " << Code(k["key"].get<std::string>() + "." + v["key"].get<std::string>()) << " | "
              << v["type"].get<std::string>() << " |  |  |\n";
        }
      }
    }
    if (!unfilled.empty()) {
      out << "\nColumns that take no null and that no key fills, so that every insert fails:";
      for (const std::string& column : unfilled) out << " " << column;
      out << ".\n";
    }
  }
  return out.str();
}

std::string ReferenceJson() {
  Json reference;
  reference["services"] = ServicesJson();
  reference["classes"] = ClassesJson();
  return reference.dump();
}

std::string ReferenceSource() {
  const std::string json = ReferenceJson();
  std::ostringstream out;
  out << "// Written by orvan-reference at build time: the reference of the services and classes.\n"
         "#include \"host/HostReference.h\"\n\nnamespace orvan_host {\n\nconst char* const kReferenceJson =\n";
  // Pieces of at most 4000 bytes, as separate literals that the compiler joins.
  for (std::size_t at = 0; at < json.size(); at += 4000) {
    out << "    R\"orvanref(" << json.substr(at, 4000) << ")orvanref\"\n";
  }
  out << "    ;\n\n}  // namespace orvan_host\n";
  return out.str();
}

}  // namespace orvan_reference

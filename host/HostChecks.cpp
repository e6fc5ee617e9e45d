/*
 * Compares the request of a call with the JSON reference, once as text before the call and once as
 * a parsed item after a false answer. CheckCall gives the text to a CallChecker, which splits it
 * level by level, looks up member names in the reference's key lists and records mismatches as
 * findings placed at the member's name. The pieces are views into one buffer and offsets come from
 * pointer differences, so the request has to lie inside the text passed with it. FalseAnswerCause
 * works on the item instead and returns the first cause that fits, general ones before those of a
 * single service.
 */
#include "host/HostChecks.h"

#include <algorithm>

#include "fnd/VError.h"
#include "fnd/VExchangeText.h"
#include "fnd/VId.h"
#include "fnd/VLStringW.h"

namespace orvan_host {

namespace {

using Json = nlohmann::json;
using Members = std::vector<V_ExchangeText::Member>;

std::string Quoted(const std::string& name) { return "\"" + V_ExchangeText::Excerpt(name) + "\""; }

// The separator goes before each number but the first, so [1, 2, 3] gives "1, 2, 3" and an empty
// list an empty text.
std::string NumberList(const Json& numbers) {
  std::string text;
  for (const Json& n : numbers) text += (text.empty() ? "" : ", ") + std::to_string(n.get<int>());
  return text;
}

// The result is a view into the same buffer. For blank text it has no data pointer, so a trimmed
// view that may be empty must not go to OffsetIn.
std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// Where a member's name starts: its opening quote, found backwards from the value (a quote inside
// a JSON string is always escaped, so the first quote with an even run of backslashes before it).
std::size_t NameOffset(std::string_view text, std::size_t valueOffset) {
  // In {"ab": 1} the value stands at 7: the first loop stops just behind the colon at 5, the
  // second just behind the closing quote at 4, and the last one finds the opening quote at 1. Only
  // blanks lie between colon and value, so a colon inside the name is not met first.
  std::size_t i = valueOffset;
  while (i > 0 && text[i - 1] != ':') --i;
  if (i > 0) --i;
  while (i > 0 && text[i - 1] != '"') --i;  // the closing quote
  if (i == 0) return valueOffset;
  for (std::size_t j = i - 1; j > 0; --j) {
    if (text[j - 1] != '"') continue;
    // A quote after an odd run of backslashes belongs to the name: in "a\"b" the middle quote has
    // one before it and is passed over.
    std::size_t backslashes = 0;
    while (j >= 2 + backslashes && text[j - 2 - backslashes] == '\\') ++backslashes;
    if (backslashes % 2 == 0) return j - 1;
  }
  return valueOffset;
}

// Both views must lie in the same buffer; subtracting pointers into different ones has no defined
// result.
std::size_t OffsetIn(std::string_view text, std::string_view part) {
  return static_cast<std::size_t>(part.data() - text.data());
}

// What a member's value is in the exchange text form. An object is a typed value when its first
// member's name is a "$" name other than "$version" and "$$..." (a typed value has that member only);
// only that name and its value's start are read, not the whole object.
enum class Kind { Value, Null, Item, Sequence };
Kind KindOf(std::string_view value) {
  value = Trimmed(value);
  if (value == "null") return Kind::Null;
  if (value.empty() || (value.front() != '{' && value.front() != '[')) return Kind::Value;
  if (value.front() == '[') return Kind::Sequence;
  const std::string_view inner = Trimmed(value.substr(1));
  // The size test comes first because the next two tests index characters 1 and 2. An empty object
  // leaves just "}" here and counts as an item.
  if (inner.size() < 3 || inner.front() != '"' || inner[1] != '$' || inner[2] == '$') return Kind::Item;
  const std::size_t close = inner.find('"', 1);
  // For {"$int32": 9} the name between the quotes is $int32, so the object goes on to be treated
  // as a typed value.
  if (close == std::string_view::npos || inner.substr(1, close - 1) == "$version") return Kind::Item;
  std::string_view rest = Trimmed(inner.substr(close + 1));
  if (rest.empty() || rest.front() != ':') return Kind::Value;
  rest = Trimmed(rest.substr(1));
  // A typed null such as {"$int32": null} counts as null, like the bare word. The brace has to
  // follow, so a longer word that merely begins with null does not match.
  const bool null = rest.substr(0, 4) == "null" && Trimmed(rest.substr(4)).substr(0, 1) == "}";
  return null ? Kind::Null : Kind::Value;
}

// The members of an item's text (none for an empty text or one that does not split).
Members MembersOf(std::string_view item) {
  Members members;
  V_Error ignored;
  if (!Trimmed(item).empty()) V_ExchangeText::SplitObject(item, members, ignored);
  return members;
}

// Fewest single-character edits from a to b, stopping above 2.
int EditDistance(const std::string& a, const std::string& b) {
  // The lengths alone already force that many edits: sizes 4 and 7 need at least 3. With closer
  // lengths the full count is worked out and may itself be above 2. Adding on the larger side
  // avoids an unsigned subtraction that could wrap.
  if (a.size() > b.size() + 2 || b.size() > a.size() + 2) return 3;
  // One row serves for the whole table: after round i, row[j] is the distance from the first i
  // bytes of a to the first j bytes of b.
  std::vector<int> row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) row[j] = static_cast<int>(j);
  for (std::size_t i = 1; i <= a.size(); ++i) {
    int diagonal = row[0];
    row[0] = static_cast<int>(i);
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const int above = row[j];
      // The three choices drop a byte of a, add one of b, or replace one (free when they match).
      // `diagonal` holds the previous round's row[j - 1], which is already overwritten by now. Two
      // swapped letters cost 2, as from "kdi" to "kid".
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

// ", did you mean ..." for the closest name of the list, when one is close.
std::string Suggestion(const std::string& name, const Json& keys) {
  std::string best;
  // Starting at 3 lets only distances 0 to 2 through, and the strict comparison below keeps the
  // first of equally close keys.
  int distance = 3;
  for (const Json& key : keys) {
    const int d = EditDistance(name, key["key"].get<std::string>());
    if (d < distance) {
      distance = d;
      best = key["key"].get<std::string>();
    }
  }
  return best.empty() ? std::string() : "; did you mean " + Quoted(best) + "?";
}

std::string ClassName(const Json& cls) {
  return "class " + std::to_string(cls["classnr"].get<int>()) + " (" + cls["factoryKey"].get<std::string>() + ")";
}

// The call's class number when its request holds one as an Int32 ("classnr": 9 or {"$int32": 9}).
std::optional<int> ClassNumberOf(const Members& request) {
  for (const auto& member : request) {
    if (member.name != "classnr") continue;
    // With exceptions turned off, text that is not JSON becomes a discarded value, which fails the
    // integer test below and gives no class number.
    const Json value = Json::parse(Trimmed(member.value), nullptr, false);
    const Json* number = &value;
    // The contains test has to come before the lookup, since operator[] on a constant object
    // requires the key to exist.
    if (value.is_object() && value.size() == 1 && value.contains("$int32")) number = &value["$int32"];
    if (number->is_number_integer()) return number->get<int>();
    // The first "classnr" decides; a later one of the same name is not looked at.
    return std::nullopt;
  }
  return std::nullopt;
}

bool Contains(const Json& numbers, int number) {
  return std::find(numbers.begin(), numbers.end(), Json(number)) != numbers.end();
}

// Serves one call: Check fills the class fields and findings that the other methods then use, and
// gives the findings away at its end.
class CallChecker {
 public:
  CallChecker(const Reference& reference, int service, std::string_view text)
      : m_reference(reference), m_service(service), m_text(text) {}

  std::vector<Finding> Check(std::string_view request) {
    const Json* entry = m_reference.Service(m_service);
    if (entry == nullptr || !(*entry)["available"].get<bool>()) return {};
    const Members members = MembersOf(request);
    m_classNr = ClassNumberOf(members);
    // The number is kept even when the service does not list it, so that keys limited to certain
    // classes can still be compared with it. m_class stays null then, and a "bo" is not checked
    // against any class.
    if (m_classNr && entry->contains("classes") && Contains((*entry)["classes"], *m_classNr)) {
      m_class = m_reference.Class(*m_classNr);
    }
    const std::string where = "service " + std::to_string(m_service);
    CheckMembers(members, (*entry)["request"], where + " does not read ", "");
    // A member is not moved by a plain return, so the move is spelled out; it is also why a
    // checker is used just once.
    return std::move(m_findings);
  }

 private:
  // `value` has to be a member's value inside m_text, because the name is searched for backwards
  // from it.
  void Add(std::string_view value, std::string message) {
    m_findings.push_back({NameOffset(m_text, OffsetIn(m_text, value)), std::move(message)});
  }

  // Each member against the keys that may stand there; `unread` begins the message of one that may not.
  void CheckMembers(const Members& members, const Json& keys, const std::string& unread, const std::string& path) {
    // `path` is the prefix shown before a name and ends in its own separator: a member b in a
    // sequence a is shown as a[].b, one at the top of the request without prefix.
    for (const auto& member : members) {
      if (member.name == "$version") continue;
      const Json* key = m_reference.Key(keys, member.name);
      if (key == nullptr) {
        Add(member.value, unread + Quoted(member.name) + Suggestion(member.name, keys));
        continue;
      }
      // A call without a readable class number passes here, as nothing shows that the key is out
      // of place.
      if (key->contains("classes") && m_classNr && !Contains((*key)["classes"], *m_classNr)) {
        Add(member.value, "service " + std::to_string(m_service) + " reads " + Quoted(path + member.name) +
                              " only for the class numbers " + NumberList((*key)["classes"]) + ", not for " +
                              std::to_string(*m_classNr));
        continue;
      }
      CheckValue(member, *key, path + member.name);
    }
  }

  // Goes one level down only where the form of the value fits the key's type; a value of another
  // form gets no finding. CheckMembers and this method call each other, so nesting is followed as
  // deep as the reference describes it.
  void CheckValue(const V_ExchangeText::Member& member, const Json& key, const std::string& path) {
    const std::string type = key["type"].get<std::string>();
    const Kind kind = KindOf(member.value);
    if (type == "Object" && kind == Kind::Item && m_class != nullptr) {
      CheckObject(member.value, path);
    } else if (type == "Item" && kind == Kind::Item && key.contains("members")) {
      CheckMembers(MembersOf(member.value), key["members"], Quoted(path) + " has no value ", path + ".");
    } else if (type == "Sequence" && kind == Kind::Sequence && key.contains("members")) {
      std::vector<std::string_view> elements;
      V_Error ignored;
      V_ExchangeText::SplitArray(Trimmed(member.value), elements, ignored);
      // The path does not tell the elements apart; the finding's offset does.
      for (std::string_view element : elements) {
        CheckMembers(MembersOf(element), key["members"], Quoted(path) + " holds no item ", path + "[].");
      }
    }
  }

  // A "bo" of the call's class: its keys, their sub-items' values, and what an insert needs.
  void CheckObject(std::string_view object, const std::string& path) {
    const Json& keys = (*m_class)["keys"];
    const Members members = MembersOf(object);
    // The names of the members that hold more than null, for what an insert needs.
    std::vector<std::string_view> given;
    // The views point at the names held by `members`, which must stay unchanged until the insert
    // check below is done.
    given.reserve(members.size());
    for (const auto& member : members) {
      if (member.name == "$version") continue;
      const Kind kind = KindOf(member.value);
      if (kind != Kind::Null) given.push_back(member.name);
      const Json* key = m_reference.Key(keys, member.name);
      if (key == nullptr) {
        Add(member.value, Quoted(path) + " of " + ClassName(*m_class) + " has no key " + Quoted(member.name) +
                              Suggestion(member.name, keys));
      } else if (kind == Kind::Item && key->contains("values")) {
        // Sub-items are checked one level deep, against the key's "values" list.
        for (const auto& value : MembersOf(member.value)) {
          if (value.name != "$version" && m_reference.Key((*key)["values"], value.name) == nullptr) {
            Add(value.value, Quoted(path + "." + member.name) + " of " + ClassName(*m_class) + " has no value " +
                                 Quoted(value.name) + Suggestion(value.name, (*key)["values"]));
          }
        }
      }
    }
    if (m_service != 23) return;
    auto isGiven = [&given](const std::string& name) {
      return std::find(given.begin(), given.end(), std::string_view(name)) != given.end();
    };
    std::vector<std::string> lacks;
    for (const Json& need : (*m_class)["insertNeeds"]) {
      const Json& names = need["keys"];
      // One given name out of the need's keys is enough. With an empty list any_of is false, so a
      // column that no key fills is reported on every insert of the class.
      if (std::any_of(names.begin(), names.end(),
                      [&](const Json& n) { return isGiven(n.get_ref<const std::string&>()); })) {
        continue;
      }
      std::string text;
      for (const Json& n : names) text += (text.empty() ? "" : " or ") + Quoted(n.get<std::string>());
      if (names.empty()) text = "the column " + need["column"].get<std::string>() + ", which no key fills";
      // Several columns can be filled by the same keys and then produce the same text, which is
      // listed once.
      if (std::find(lacks.begin(), lacks.end(), text) == lacks.end()) lacks.push_back(text);
    }
    std::string lacking;
    for (const std::string& text : lacks) lacking += (lacking.empty() ? "" : ", ") + text;
    if (!lacking.empty()) {
      // All needs go into one finding at the name of the object itself, since a key that is not
      // there has no position.
      m_findings.push_back({NameOffset(m_text, OffsetIn(m_text, object)),
                            "an insert of " + ClassName(*m_class) + " needs " + lacking + ", which " + Quoted(path) +
                                " lacks (or holds as null): the database refuses the object"});
    }
  }

  const Reference& m_reference;
  int m_service;
  std::string_view m_text;
  std::optional<int> m_classNr;
  const Json* m_class = nullptr;
  std::vector<Finding> m_findings;
};

// Takes a null item so that the result of GetItemClass can be passed straight in. The type is
// tested before the kid is read, and a value that is absent, null, of another type or invalid
// gives the same empty result.
std::optional<V_ID> ValidKid(const V_ExchangeItemClass* item, const wchar_t* name) {
  const V_ExchangeValue* value = item != nullptr ? item->GetItemValue(name) : nullptr;
  if (value == nullptr || value->IsNull() || value->GetDataType() != AT_Kid || !value->GetKidValue().IsValid()) {
    return std::nullopt;
  }
  return value->GetKidValue();
}

std::optional<std::string> PresentText(const V_ExchangeItemClass& item, const wchar_t* name) {
  const V_ExchangeValue* value = item.GetItemValue(name);
  if (value == nullptr || value->IsNull() || value->GetDataType() != AT_String) return std::nullopt;
  return value->GetStringValue().ToUtf8();
}

}  // namespace

// The parsed value is set with parentheses, as braces could wrap it in an array of one element.
// The maps hold addresses of nodes inside m_json, so it must not change after this constructor.
Reference::Reference(std::string_view json) : m_json(Json::parse(json)) {
  for (const Json& service : m_json["services"]) {
    m_services[service["service"].get<int>()] = &service;
    if (service.contains("request")) IndexKeys(service["request"]);
  }
  for (const Json& cls : m_json["classes"]) {
    m_classes[cls["classnr"].get<int>()] = &cls;
    if (cls.contains("keys")) IndexKeys(cls["keys"]);
  }
}

void Reference::IndexKeys(const Json& keys) {
  // This reference survives the recursive calls below: adding lists may rehash m_keys, but that
  // does not move its elements.
  auto& index = m_keys[&keys];
  for (const Json& key : keys) {
    index.emplace(key["key"].get<std::string>(), &key);
    if (key.contains("members")) IndexKeys(key["members"]);
    if (key.contains("values")) IndexKeys(key["values"]);
  }
}

// A list is found by its address, so callers must pass the reference's own node by reference. With
// a copy of the list, every name would come back as unknown.
const nlohmann::json* Reference::Key(const Json& keys, std::string_view name) const {
  const auto list = m_keys.find(&keys);
  if (list == m_keys.end()) return nullptr;
  const auto found = list->second.find(std::string(name));
  return found != list->second.end() ? found->second : nullptr;
}

const nlohmann::json* Reference::Service(int number) const {
  const auto found = m_services.find(number);
  return found != m_services.end() ? found->second : nullptr;
}

const nlohmann::json* Reference::Class(int classNr) const {
  const auto found = m_classes.find(classNr);
  return found != m_classes.end() ? found->second : nullptr;
}

std::vector<Finding> CheckCall(const Reference& reference, int service, std::string_view request,
                               std::string_view text) {
  return CallChecker(reference, service, text).Check(request);
}

// The order of the tests matters: the first that fits gives the answer, and the later messages
// rely on the class number and "bo" having passed.
std::optional<std::string> FalseAnswerCause(const Reference& reference, int service,
                                            const V_ExchangeItemClass& request) {
  const Json* entry = reference.Service(service);
  if (entry == nullptr || !(*entry)["available"].get<bool>()) return std::nullopt;
  const Json& keys = (*entry)["request"];
  const V_ExchangeValue* number = request.GetItemValue(L"classnr");
  const bool hasNumber = number != nullptr && !number->IsNull() && number->GetDataType() == AT_Int32;
  const Json* cls = nullptr;
  if (entry->contains("classes")) {
    if (!hasNumber) return std::nullopt;  // answered with the missing-value key
    const int classNr = number->GetInt32Value();
    if (!Contains((*entry)["classes"], classNr)) {
      return "class number " + std::to_string(classNr) + " is not one that service " + std::to_string(service) +
             " takes (" + NumberList((*entry)["classes"]) + "; docs/classes.md)";
    }
    cls = reference.Class(classNr);
  }
  const Json* bo = reference.Key(keys, "bo");
  if (bo != nullptr && (*bo)["use"] == "needed" && request.GetItemClass(L"bo") == nullptr) {
    return "the request has no \"bo\" item, which the service needs";
  }
  // Begins with a blank so that it slots in after "no stored object"; it stays empty for a service
  // without a class list.
  const std::string of = cls != nullptr ? " of " + ClassName(*cls) : std::string();
  const std::optional<V_ID> kid = ValidKid(&request, L"kid");
  switch (service) {
    case 1:
      if (const auto name = PresentText(request, L"u_name")) return "no user has the short name " + Quoted(*name);
      break;
    case 2:
      if (const auto user = ValidKid(&request, L"u_id")) return "no user has the kid " + user->ToString().ToUtf8();
      break;
    case 21:
      if (kid) return "no stored object" + of + " has the kid " + kid->ToString().ToUtf8();
      // A valid kid has been ruled out above. The short name is blamed only when the reference
      // lists "kurzbez" for this service.
      if (const auto name = PresentText(request, L"kurzbez"); name && reference.Key(keys, "kurzbez") != nullptr) {
        return "no stored object" + of + " has the short name " + Quoted(*name) + " (or the class has none)";
      }
      return "the request names no object: no valid \"kid\"" +
             std::string(cls != nullptr ? " and no \"kurzbez\" the class is found by" : "");
    case 22: return "no stored object" + of + " matches the example \"bo\"";
    case 24:
      // Two valid but different kids are reported before the search for a missing object. If "bo"
      // has no valid kid or the same one, the request's kid is explained as for service 25.
      if (const auto named = ValidKid(request.GetItemClass(L"bo"), L"kid"); named && kid && !(*named == *kid)) {
        return "the \"kid\" in \"bo\" (" + named->ToString().ToUtf8() + ") is not the request's \"kid\" (" +
               kid->ToString().ToUtf8() + ")";
      }
      [[fallthrough]];
    case 25:
      if (kid) return "no stored object" + of + " has the kid " + kid->ToString().ToUtf8();
      break;
    case 27:
      if (!ValidKid(&request, L"id_lieferant")) return "without \"id_lieferant\" no glass matches";
      break;
    default: break;
  }
  // Nothing in the request explains the answer, which the caller sees as an empty result.
  return std::nullopt;
}

}  // namespace orvan_host

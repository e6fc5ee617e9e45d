// orvan: the command-line host of libOrvan32U.so.
//
// It does what a host application of the suite does: loads the library at run time, calls
// InitOrvan and VGetOrvanServiceProvider, runs numbered services through IOrvan::ExecuteService and
// gives its use back with ReleaseOrvan. Requests and replies are exchange items in their JSON text
// form (docs/exchange-text.md).
//
//   orvan [options] run SCRIPT.json          runs the calls of a script, in order
//   orvan [options] call N [REQUEST.json|-]  runs one call of service N
//
// A script is a JSON array of calls; a call is an object with "service" (the number), "request" (the
// request item: its content in the exchange text form; an empty item when left out) and, if wanted,
// a "comment" string that is ignored. REQUEST.json (or standard input for "-") is one whole exchange
// text, an object with one member, the request item; without it the request is an empty item.
//
// Everything is read and checked before the library is loaded: a malformed script or request is
// refused with the position of the fault and nothing runs.
//
// Output, on standard output: a JSON array with one result per call, in order:
//   {"service": N, "reply": {"service_data": {...}} or null, "errors": [entry, ...]}
// An error entry is {"kind": "text", "text": ..., "code": n, "detail": bool} or
// {"kind": "key", "key": ..., "params": [...], "detail": bool}.
//
// Exit codes: 0 when every call returned (whatever the services answered), 1 when the library could
// not be loaded or started or a call did not return, 2 for wrong arguments or refused input.
#include <dlfcn.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "fnd/VError.h"
#include "fnd/VExchange.h"
#include "fnd/VExchangeText.h"
#include "service/Orvan.h"

namespace {

constexpr int kExitOk = 0;
constexpr int kExitFailed = 1;
constexpr int kExitRefused = 2;

constexpr const char* kUsage =
    "usage: orvan [options] run SCRIPT.json\n"
    "       orvan [options] call N [REQUEST.json|-]\n"
    "\n"
    "Runs numbered services of libOrvan32U.so and prints one JSON result per call.\n"
    "\n"
    "  run SCRIPT.json    SCRIPT is a JSON array of calls, each {\"service\": N, \"request\": {...}};\n"
    "                     \"request\" holds the request item's content in the exchange text form.\n"
    "  call N [FILE|-]    one call of service N; FILE (or standard input for -) holds the request\n"
    "                     as a whole exchange text, such as {\"request\": {\"s_conname\": \"a.db\"}};\n"
    "                     without FILE the request is empty.\n"
    "\n"
    "options:\n"
    "  --app-path DIR     \"s_apppath\" of every service 14 request that has none\n"
    "  --db NAME          \"s_conname\" of every service 14 request that has none; \"s_apppath\"\n"
    "                     then defaults to --app-path or the current directory\n"
    "  --lib PATH         the library to load (default: libOrvan32U.so beside this program)\n"
    "  --pretty           indent the output\n"
    "  --help             this text\n"
    "\n"
    "Exit codes: 0 every call returned, 1 the library failed, 2 wrong arguments or refused input.\n";

struct Options {
  std::optional<std::string> appPath;
  std::optional<std::string> database;
  std::optional<std::string> library;
  bool pretty = false;
  bool help = false;
  std::vector<std::string> arguments;  // the subcommand and its operands
};

struct Call {
  int service = 0;
  std::unique_ptr<V_ExchangeItemClass> request;
};

// A refusal of the input, already worded for the user.
struct Refusal {
  std::string message;
};

// --- reading --------------------------------------------------------------------------------

bool ReadFile(const std::string& path, std::string& text, std::string& problem) {
  if (path == "-") {
    text.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
    return true;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    problem = path + ": cannot be read: " + std::strerror(errno);
    return false;
  }
  text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

// "line L, column C" of a position in `text` (both from 1, columns in characters).
std::string PositionOf(std::string_view text, const char* at) {
  std::size_t offset = static_cast<std::size_t>(at - text.data());
  if (offset > text.size()) offset = text.size();
  int line = 1;
  int column = 1;
  for (std::size_t i = 0; i < offset; ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == '\n') {
      ++line;
      column = 1;
    } else if ((c & 0xC0) != 0x80) {
      ++column;
    }
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

std::string FirstText(const V_Error& error) {
  return error.IsEmpty() ? std::string("malformed") : error.GetEntry(0).Display().ToUtf8();
}

// The service number of a call: a JSON integer that fits an int.
std::optional<int> ParseServiceNumber(std::string_view raw) {
  std::string text(raw);
  std::size_t i = 0;
  if (i < text.size() && text[i] == '-') ++i;
  if (i >= text.size()) return std::nullopt;
  if (text[i] == '0' && i + 1 < text.size()) return std::nullopt;  // JSON has no leading zeros
  for (std::size_t j = i; j < text.size(); ++j) {
    if (text[j] < '0' || text[j] > '9') return std::nullopt;
  }
  if (text.size() - i > 10) return std::nullopt;
  const long long value = std::stoll(text);
  if (value < INT_MIN || value > INT_MAX) return std::nullopt;
  return static_cast<int>(value);
}

std::string_view TrimJson(std::string_view s) {
  while (!s.empty() && std::strchr(" \t\r\n", s.front()) != nullptr) s.remove_prefix(1);
  while (!s.empty() && std::strchr(" \t\r\n", s.back()) != nullptr) s.remove_suffix(1);
  return s;
}

// Reads a script into its calls, or throws a Refusal naming the first fault.
std::vector<Call> ParseScript(const std::string& name, std::string_view text) {
  V_Error error;
  std::vector<std::string_view> elements;
  if (!V_ExchangeText::SplitArray(text, elements, error)) throw Refusal{name + ": " + FirstText(error)};
  std::vector<Call> calls;
  for (std::size_t index = 0; index < elements.size(); ++index) {
    const std::string_view element = elements[index];
    const std::string where = name + ": " + PositionOf(text, element.data()) + ": call " + std::to_string(index);
    std::vector<V_ExchangeText::Member> members;
    if (!V_ExchangeText::SplitObject(element, members, error, text)) throw Refusal{name + ": " + FirstText(error)};
    Call call;
    bool hasService = false;
    for (const V_ExchangeText::Member& member : members) {
      const std::string at = name + ": " + PositionOf(text, member.value.data()) + ": ";
      if (member.name == "service") {
        if (hasService) throw Refusal{at + "\"service\" given twice"};
        const std::optional<int> number = ParseServiceNumber(TrimJson(member.value));
        if (!number) throw Refusal{at + "\"service\" must be an integer service number"};
        call.service = *number;
        hasService = true;
      } else if (member.name == "request") {
        if (call.request) throw Refusal{at + "\"request\" given twice"};
        std::unique_ptr<V_ExchangeItem> item(V_ExchangeText::ParseMember(L"request", member.value, error, text));
        if (!item) throw Refusal{name + ": " + FirstText(error)};
        if (item->GetExchangeItemClass() == nullptr) throw Refusal{at + "\"request\" must be an object (an item)"};
        call.request.reset(static_cast<V_ExchangeItemClass*>(item.release()));
      } else if (member.name == "comment") {
        // free text for the reader of the script
      } else {
        throw Refusal{at + "unknown member \"" + member.name + "\" (a call has \"service\", \"request\", \"comment\")"};
      }
    }
    if (!hasService) throw Refusal{where + " has no \"service\""};
    if (!call.request) call.request = std::make_unique<V_ExchangeItemClass>(L"request");
    calls.push_back(std::move(call));
  }
  return calls;
}

// --- service 14 defaults --------------------------------------------------------------------

void ApplyDefaults(std::vector<Call>& calls, const Options& options) {
  for (Call& call : calls) {
    if (call.service != 14) continue;
    V_ExchangeItemClass& request = *call.request;
    if (options.database && request.GetItemValue(L"s_conname") == nullptr) {
      request.AddValue(L"s_conname", X_String(V_LStringW::FromUtf8(*options.database)));
    }
    if ((options.appPath || options.database) && request.GetItemValue(L"s_apppath") == nullptr) {
      std::string path = options.appPath ? *options.appPath : std::filesystem::current_path().string();
      request.AddValue(L"s_apppath", X_String(V_LStringW::FromUtf8(path)));
    }
  }
}

// --- output ---------------------------------------------------------------------------------

std::string JsonString(const V_LStringW& text) {
  return nlohmann::json(text.ToUtf8()).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string ErrorEntryJson(const V_ErrorEntry& entry) {
  std::string out = "{";
  if (entry.kind == V_ErrorEntry::Kind::Text) {
    out += "\"kind\": \"text\", \"text\": " + JsonString(entry.text) + ", \"code\": " + std::to_string(entry.code);
  } else {
    out += "\"kind\": \"key\", \"key\": " + JsonString(entry.key) + ", \"params\": [";
    for (std::size_t i = 0; i < entry.params.size(); ++i) {
      if (i > 0) out += ", ";
      out += JsonString(entry.params[i]);
    }
    out += "]";
  }
  out += std::string(", \"detail\": ") + (entry.detail ? "true" : "false") + "}";
  return out;
}

// One result; in pretty mode laid out as an element of the top-level array.
std::string ResultJson(int service, const V_ExchangeItemClass* reply, const V_Error& error, bool pretty) {
  const std::string nl = pretty ? "\n" : "";
  const std::string in1 = pretty ? "    " : "";
  const std::string in2 = pretty ? "      " : "";
  std::string out = std::string(pretty ? "  " : "") + "{" + nl;
  out += in1 + "\"service\": " + std::to_string(service) + "," + (pretty ? nl : " ");
  out += in1 + "\"reply\": ";
  if (reply == nullptr) {
    out += "null";
  } else if (pretty) {
    out += "{\n" + in2 + JsonString(reply->GetName()) + ": " + V_ExchangeText::WriteContent(*reply, true, 3) +
           "\n" + in1 + "}";
  } else {
    out += V_ExchangeText::Write(*reply, false);
  }
  out += std::string(",") + (pretty ? nl : " ");
  out += in1 + "\"errors\": [";
  const auto& entries = error.Entries();
  for (std::size_t i = 0; i < entries.size(); ++i) {
    out += (i > 0 ? "," : "") + (pretty ? nl + in2 : std::string(i > 0 ? " " : "")) + ErrorEntryJson(entries[i]);
  }
  if (pretty && !entries.empty()) out += nl + in1;
  out += "]" + nl + (pretty ? "  " : "") + "}";
  return out;
}

// --- the library ----------------------------------------------------------------------------

std::string DefaultLibraryPath() {
  std::error_code ec;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return "libOrvan32U.so";
  return (self.parent_path() / "libOrvan32U.so").string();
}

class Library {
 public:
  ~Library() {
    if (m_handle != nullptr) dlclose(m_handle);
  }
  bool Load(const std::string& path, std::string& problem) {
    m_handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (m_handle == nullptr) {
      const char* why = dlerror();
      problem = "cannot load " + path + ": " + (why != nullptr ? why : "unknown reason");
      return false;
    }
    init = reinterpret_cast<V_FuncInitOrvan>(Symbol("InitOrvan", problem));
    getProvider = reinterpret_cast<V_FuncGetOrvanServiceProvider>(Symbol("VGetOrvanServiceProvider", problem));
    release = reinterpret_cast<V_FuncReleaseOrvan>(Symbol("ReleaseOrvan", problem));
    return init != nullptr && getProvider != nullptr && release != nullptr;
  }

  V_FuncInitOrvan init = nullptr;
  V_FuncGetOrvanServiceProvider getProvider = nullptr;
  V_FuncReleaseOrvan release = nullptr;

 private:
  void* Symbol(const char* name, std::string& problem) {
    void* symbol = dlsym(m_handle, name);
    if (symbol == nullptr && problem.empty()) problem = std::string("the library has no ") + name;
    return symbol;
  }

  void* m_handle = nullptr;  // owned; closed last, after every object of the library is gone
};

int RunCalls(std::vector<Call>& calls, const Options& options) {
  Library library;
  std::string problem;
  if (!library.Load(options.library ? *options.library : DefaultLibraryPath(), problem)) {
    std::cerr << "orvan: " << problem << "\n";
    return kExitFailed;
  }
  V_Error initError;
  if (!library.init(initError)) {
    std::cerr << "orvan: InitOrvan failed: " << initError.ToText().ToUtf8() << "\n";
    return kExitFailed;
  }
  int status = kExitOk;
  try {
    IOrvan* provider = library.getProvider();
    std::cout << "[\n";
    for (std::size_t i = 0; i < calls.size(); ++i) {
      V_Error error;
      std::unique_ptr<V_ExchangeItemClass> reply;
      try {
        reply.reset(provider->ExecuteService(calls[i].service, calls[i].request.get(), &error));
      } catch (const std::exception& e) {
        error.AddTailError(V_LStringW::FromUtf8(std::string("the call did not return: ") + e.what()), 0);
        status = kExitFailed;
      } catch (...) {
        error.AddTailError(L"the call did not return: unknown exception", 0);
        status = kExitFailed;
      }
      std::cout << ResultJson(calls[i].service, reply.get(), error, options.pretty)
                << (i + 1 < calls.size() ? "," : "") << "\n";
    }
    std::cout << "]\n";
  } catch (const V_InfoException& e) {
    std::cerr << "orvan: " << e.GetError().ToText().ToUtf8() << "\n";
    status = kExitFailed;
  }
  library.release();
  std::cout.flush();
  return status;
}

// --- arguments ------------------------------------------------------------------------------

bool ParseArguments(int argc, char** argv, Options& options, std::string& problem) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    auto value = [&](std::optional<std::string>& target) {
      if (i + 1 >= argc) {
        problem = arg + " needs a value";
        return false;
      }
      target = argv[++i];
      return true;
    };
    if (arg == "--help" || arg == "-h") {
      options.help = true;
    } else if (arg == "--pretty") {
      options.pretty = true;
    } else if (arg == "--app-path") {
      if (!value(options.appPath)) return false;
    } else if (arg == "--db") {
      if (!value(options.database)) return false;
    } else if (arg == "--lib") {
      if (!value(options.library)) return false;
    } else if (arg.size() > 1 && arg[0] == '-' && arg != "-" && !(arg[1] >= '0' && arg[1] <= '9')) {
      problem = "unknown option " + arg;
      return false;
    } else {
      options.arguments.push_back(arg);
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  std::string problem;
  if (!ParseArguments(argc, argv, options, problem)) {
    std::cerr << "orvan: " << problem << "\n" << kUsage;
    return kExitRefused;
  }
  if (options.help) {
    std::cout << kUsage;
    return kExitOk;
  }
  const std::vector<std::string>& args = options.arguments;
  std::vector<Call> calls;
  try {
    if (args.size() == 2 && args[0] == "run") {
      std::string text;
      if (!ReadFile(args[1], text, problem)) throw Refusal{problem};
      calls = ParseScript(args[1] == "-" ? "<stdin>" : args[1], text);
    } else if ((args.size() == 2 || args.size() == 3) && args[0] == "call") {
      const std::optional<int> number = ParseServiceNumber(args[1]);
      if (!number) throw Refusal{"the service number must be an integer, not \"" + args[1] + "\""};
      Call call;
      call.service = *number;
      if (args.size() == 3) {
        std::string text;
        if (!ReadFile(args[2], text, problem)) throw Refusal{problem};
        V_Error error;
        call.request.reset(V_ExchangeText::ParseItemClass(text, error));
        if (!call.request) throw Refusal{(args[2] == "-" ? std::string("<stdin>") : args[2]) + ": " + FirstText(error)};
      } else {
        call.request = std::make_unique<V_ExchangeItemClass>(L"request");
      }
      calls.push_back(std::move(call));
    } else {
      std::cerr << "orvan: " << (args.empty() ? "no command given" : "unknown command or operands") << "\n"
                << kUsage;
      return kExitRefused;
    }
  } catch (const Refusal& refusal) {
    std::cerr << "orvan: " << refusal.message << "\n";
    return kExitRefused;
  }
  ApplyDefaults(calls, options);
  return RunCalls(calls, options);
}

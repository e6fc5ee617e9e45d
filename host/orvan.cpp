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
// refused with the position of the fault and nothing runs (host/HostInput.h tells how it is read).
//
// Output, on standard output: a JSON array with one result per call, in order, each written and
// flushed as its call returns:
//   {"service": N, "reply": {"service_data": {...}} or null, "errors": [entry, ...]}
// An error entry is {"kind": "text", "text": ..., "code": n, "detail": bool} or
// {"kind": "key", "key": ..., "params": [...], "detail": bool}.
//
// An error entry with a key also holds the key's text from the library's message tables, its
// placeholders filled (host/HostTexts.h). Before anything runs, the calls are checked against the
// reference of the services and classes (host/HostChecks.h): a service number outside 1 to 61 is
// refused; keys that the service or the class does not read and the keys an insert lacks are warned
// on standard error (refused with --strict-keys). A call that answered "b_ret" false without an
// error is followed by a warning naming the cause when the request shows it.
//
// Exit codes: 0 when every call returned, 1 when the library could not be loaded or started or a
// call did not return, 2 for wrong arguments or refused input, 3 with --fail-on-false when every call
// returned and at least one answered "b_ret" false.
#include "service/Orvan.h"

#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <exception>
#include <filesystem>
#include <iostream>
#include <memory>
#include <new>
#include <nlohmann/json.hpp>
#include <optional>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

#include "fnd/VError.h"
#include "fnd/VExchange.h"
#include "fnd/VExchangeText.h"
#include "fnd/VLanguageSettings.h"
#include "host/HostChecks.h"
#include "host/HostInput.h"
#include "host/HostReference.h"
#include "host/HostTexts.h"
#include "uil/VApplication.h"

namespace {

constexpr int kExitOk = 0;
constexpr int kExitFailed = 1;
constexpr int kExitRefused = 2;
constexpr int kExitFalse = 3;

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
    "Before anything runs, a service number outside 1 to 61 is refused, and keys that the service or\n"
    "the class of a \"bo\" does not read, and those an insert's \"bo\" lacks, are warned on standard\n"
    "error with their line and column (docs/services.md, docs/classes.md). An error key in the output\n"
    "comes with its text. After a call that answered \"b_ret\" false without an error, a warning names\n"
    "the cause when the request shows it.\n"
    "\n"
    "options:\n"
    "  --app-path DIR     the application directory (\"system.ini\", the user lock file) and\n"
    "                     \"s_apppath\" of every request of services 7 to 14 that has none;\n"
    "                     default: the current folder\n"
    "  --db NAME          \"s_conname\" of every request of services 7 to 14 that has none\n"
    "  --lib PATH         the library to load (default: libOrvan32U.so beside this program,\n"
    "                     or in the library folder of an installed one)\n"
    "  --strict-keys      refuse the input (exit code 2) instead of warning about its keys\n"
    "  --fail-on-false    exit code 3 when a call answered \"b_ret\" false\n"
    "  --language LANG    the current language (\"de\" or \"en\") of the library's message texts\n"
    "                     and of the texts shown beside error keys, until a database sets its own;\n"
    "                     default: \"de\"\n"
    "  --pretty           indent the output\n"
    "  --help             this text\n"
    "\n"
    "Exit codes: 0 every call returned, 1 the library failed or a call did not return, 2 wrong\n"
    "arguments or refused input, 3 (with --fail-on-false) a call answered \"b_ret\" false.\n";

struct Options {
  std::optional<std::string> appPath;
  std::optional<std::string> database;
  std::optional<std::string> library;
  std::optional<std::string> language;
  bool pretty = false;
  bool help = false;
  bool strictKeys = false;
  bool failOnFalse = false;
  std::vector<std::string> arguments;  // the subcommand and its operands
};

// The input, read whole before anything runs: the text and its calls (views into the text).
struct Input {
  std::string name;  // of the script or request file, for positions; empty for none
  std::string text;
  std::vector<orvan_host::Call> calls;
  std::unique_ptr<V_ExchangeItemClass> request;  // a single call's request read from a file
};

// A refusal of the input, already worded for the user.
struct Refusal {
  std::string message;
};

std::string FirstText(const V_Error& error) {
  return error.IsEmpty() ? std::string("malformed") : error.GetEntry(0).Display().ToUtf8();
}

// --- service 14 defaults --------------------------------------------------------------------

// Services 14 and 7 to 13 (the user locks) name the database and the application directory.
bool TakesConnection(int service) { return service == 14 || (service >= 7 && service <= 13); }

// --app-path, else the current folder.
std::string AppPath(const Options& options) {
  return options.appPath ? *options.appPath : std::filesystem::current_path().string();
}

void ApplyDefaults(int service, V_ExchangeItemClass& request, const Options& options) {
  if (!TakesConnection(service)) return;
  if (options.database && request.GetItemValue(L"s_conname") == nullptr) {
    request.AddValue(L"s_conname", X_String(V_LStringW::FromUtf8(*options.database)));
  }
  if (request.GetItemValue(L"s_apppath") == nullptr) {
    request.AddValue(L"s_apppath", X_String(V_LStringW::FromUtf8(AppPath(options))));
  }
}

// --- what the host says beside the library ---------------------------------------------------

const orvan_host::Reference& TheReference() {
  static const orvan_host::Reference reference(orvan_host::kReferenceJson);
  return reference;
}

// Lines about the input on standard error, each with its position in the script. Positions are
// counted on from the one before (lines and characters, as the reader's faults count them), so that
// lines in script order cost one pass over the script; after kShown lines the rest are counted only.
class Reporter {
 public:
  static constexpr std::size_t kShown = 100;

  explicit Reporter(const Input& input) : m_input(input) {}

  void Say(const char* kind, std::size_t at, const std::string& what) {
    if (++m_said > kShown) return;
    std::cerr << "orvan: " << kind << Where(at) << what << "\n";
  }
  std::size_t Said() const { return m_said; }
  // The count of the lines not shown, once they are all said.
  void Finish() const {
    if (m_said > kShown) std::cerr << "orvan: " << (m_said - kShown) << " further lines like these not shown\n";
  }

  // "NAME: line L, column C: " of an offset into the input, or nothing for input without a name.
  std::string Where(std::size_t at) {
    if (m_input.name.empty()) return {};
    at = std::min(at, m_input.text.size());
    if (at < m_offset) {
      m_offset = 0;
      m_line = 1;
      m_column = 1;
    }
    for (; m_offset < at; ++m_offset) {
      const auto c = static_cast<unsigned char>(m_input.text[m_offset]);
      if (c == '\n') {
        ++m_line;
        m_column = 1;
      } else if ((c & 0xC0) != 0x80) {  // a continuation byte belongs to the character before
        ++m_column;
      }
    }
    return m_input.name + ": line " + std::to_string(m_line) + ", column " + std::to_string(m_column) + ": ";
  }

 private:
  const Input& m_input;
  std::size_t m_said = 0;
  std::size_t m_offset = 0;
  std::size_t m_line = 1;
  std::size_t m_column = 1;
};

// Refuses a service number outside the table; then warns of (or, strict, refuses) the keys the
// reference does not know. True when the input may run.
bool CheckInput(const Input& input, const Options& options) {
  Reporter reporter(input);
  for (const orvan_host::Call& call : input.calls) {
    if (call.service < 1 || call.service > 61) {
      std::cerr << "orvan: " << reporter.Where(call.at) << "service " << call.service
                << " does not exist: the services are numbered 1 to 61\n";
      return false;
    }
    std::string_view request = call.request;
    if (input.request) {
      // A request file is one whole exchange text: its item's content is the member "request".
      std::vector<V_ExchangeText::Member> members;
      V_Error ignored;
      if (V_ExchangeText::SplitObject(input.text, members, ignored) && members.size() == 1) request = members[0].value;
    }
    for (const orvan_host::Finding& finding :
         orvan_host::CheckCall(TheReference(), call.service, request, input.text)) {
      reporter.Say(options.strictKeys ? "" : "warning: ", finding.at, finding.message);
    }
  }
  reporter.Finish();
  const std::size_t problems = reporter.Said();
  if (problems > 0 && options.strictKeys) {
    std::cerr << "orvan: refused (--strict-keys): " << problems << (problems == 1 ? " problem" : " problems")
              << " in the input; nothing ran\n";
    return false;
  }
  return true;
}

// Whether the reply holds "b_ret" false.
bool AnsweredFalse(const V_ExchangeItemClass* reply) {
  const V_ExchangeValue* result = reply != nullptr ? reply->GetItemValue(L"b_ret") : nullptr;
  return result != nullptr && !result->IsNull() && result->GetDataType() == AT_Bool && !result->GetBoolValue();
}

// --- output ---------------------------------------------------------------------------------

std::string JsonString(const V_LStringW& text) {
  return nlohmann::json(text.ToUtf8()).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string ErrorEntryJson(const V_ErrorEntry& entry, orvan_host::MessageTexts& texts) {
  std::string out = "{";
  if (entry.kind == V_ErrorEntry::Kind::Text) {
    out += "\"kind\": \"text\", \"text\": " + JsonString(entry.text) + ", \"code\": " + std::to_string(entry.code);
  } else {
    out += "\"kind\": \"key\", \"key\": " + JsonString(entry.key) + ", \"params\": [";
    std::vector<std::string> params;
    for (std::size_t i = 0; i < entry.params.size(); ++i) {
      if (i > 0) out += ", ";
      out += JsonString(entry.params[i]);
      params.push_back(entry.params[i].ToUtf8());
    }
    out += "]";
    // The text in the library's current language ("de" until a database names another).
    const std::string language = VGetLanguageSettings()->GetCurrentLanguage().ToUtf8();
    if (const auto text = texts.Text(language, entry.key.ToUtf8(), params)) {
      out += ", \"text\": " + JsonString(V_LStringW::FromUtf8(*text));
    }
  }
  out += std::string(", \"detail\": ") + (entry.detail ? "true" : "false") + "}";
  return out;
}

// Standard output through one buffer of 64 KiB: a call's result goes out in one write(2) when it is
// flushed at the call's end, a long reply in pieces of 64 KiB as it is written.
class StdoutBuffer : public std::streambuf {
 public:
  StdoutBuffer() { setp(m_buffer, m_buffer + sizeof m_buffer); }
  ~StdoutBuffer() override { sync(); }
  StdoutBuffer(const StdoutBuffer&) = delete;
  StdoutBuffer& operator=(const StdoutBuffer&) = delete;

 protected:
  int_type overflow(int_type c) override {
    if (!Drain()) return traits_type::eof();
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
    return c;
  }
  int sync() override { return Drain() ? 0 : -1; }

 private:
  bool Drain() {
    const char* text = pbase();
    const std::size_t count = static_cast<std::size_t>(pptr() - pbase());
    std::size_t done = 0;
    while (done < count) {
      const ssize_t written = ::write(STDOUT_FILENO, text + done, count - done);
      if (written < 0 && errno == EINTR) continue;
      if (written <= 0) break;
      done += static_cast<std::size_t>(written);
    }
    setp(m_buffer, m_buffer + sizeof m_buffer);
    return done == count;
  }
  char m_buffer[64 * 1024];
};

// The stream of the results (standard output); std::cout is not used for them.
std::ostream& Out() {
  static StdoutBuffer buffer;
  static std::ostream out(&buffer);
  return out;
}

// Writes the reply item, after what `out` holds.
void WriteReply(std::ostream& out, const V_ExchangeItemClass& reply, bool pretty) {
  if (pretty) {
    V_ExchangeText::WriteContent(out, reply, true, 3);
  } else {
    V_ExchangeText::Write(out, reply, false);
  }
}

// One result, written as it is made; in pretty mode laid out as an element of the top-level array.
void WriteResult(std::ostream& out, int service, const V_ExchangeItemClass* reply, const V_Error& error, bool pretty,
                 orvan_host::MessageTexts& texts) {
  const char* nl = pretty ? "\n" : "";
  const char* in1 = pretty ? "    " : "";
  const char* in2 = pretty ? "      " : "";
  out << (pretty ? "  " : "") << "{" << nl;
  out << in1 << "\"service\": " << service << "," << (pretty ? nl : " ");
  out << in1 << "\"reply\": ";
  if (reply == nullptr) {
    out << "null";
  } else if (pretty) {
    out << "{\n" << in2 << JsonString(reply->GetName()) << ": ";
    WriteReply(out, *reply, true);
    out << "\n" << in1 << "}";
  } else {
    WriteReply(out, *reply, false);
  }
  out << "," << (pretty ? nl : " ");
  out << in1 << "\"errors\": [";
  const auto& entries = error.Entries();
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (i > 0) out << ",";
    if (pretty) {
      out << nl << in2;
    } else if (i > 0) {
      out << " ";
    }
    out << ErrorEntryJson(entries[i], texts);
  }
  if (pretty && !entries.empty()) out << nl << in1;
  out << "]" << nl << (pretty ? "  " : "") << "}";
}

// --- the library ----------------------------------------------------------------------------

std::string DefaultLibraryPath() {
  std::error_code ec;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return "libOrvan32U.so";
  const std::filesystem::path beside = self.parent_path() / "libOrvan32U.so";
#ifdef ORVAN_INSTALLED_LIBDIR
  // An installed program: the library lies in the library folder, not beside it.
  const std::filesystem::path installed = self.parent_path() / ORVAN_INSTALLED_LIBDIR / "libOrvan32U.so";
  if (!std::filesystem::exists(beside, ec) && std::filesystem::exists(installed, ec)) return installed.string();
#endif
  return beside.string();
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

// What the calls of a run answered, for the exit status.
struct RunState {
  orvan_host::MessageTexts texts;
  Reporter& reporter;
  bool answeredFalse = false;
};

// One call: its request read into an item again, the service run, the result written and flushed.
bool RunCall(IOrvan& provider, const orvan_host::Call& call, Input& input, const Options& options, RunState& state) {
  bool returned = true;
  V_Error error;
  std::unique_ptr<V_ExchangeItemClass> reply;
  std::unique_ptr<V_ExchangeItemClass> request =
      input.request ? std::move(input.request) : orvan_host::RequestItem(call, input.text, error);
  if (!request) {
    returned = false;  // read once already, so this does not happen; answered, never run half-read
  } else {
    ApplyDefaults(call.service, *request, options);
    try {
      reply.reset(provider.ExecuteService(call.service, request.get(), &error));
    } catch (const std::exception& e) {
      error.AddTailError(V_LStringW::FromUtf8(std::string("the call did not return: ") + e.what()), 0);
      returned = false;
    } catch (...) {
      error.AddTailError(L"the call did not return: unknown exception", 0);
      returned = false;
    }
  }
  WriteResult(Out(), call.service, reply.get(), error, options.pretty, state.texts);
  if (AnsweredFalse(reply.get())) {
    state.answeredFalse = true;
    if (error.IsEmpty() && request) {
      if (const auto cause = orvan_host::FalseAnswerCause(TheReference(), call.service, *request)) {
        state.reporter.Say("warning: ", call.at,
                           "service " + std::to_string(call.service) + " answered \"b_ret\" false: " + *cause);
      }
    }
  }
  return returned;
}

int RunCalls(Input& input, const Options& options) {
  Library library;
  std::string problem;
  const std::string path = options.library ? *options.library : DefaultLibraryPath();
  // The message tables lie in the folder "rsm" beside the library.
  Reporter reporter(input);
  RunState state{orvan_host::MessageTexts(std::filesystem::path(path).parent_path() / "rsm"), reporter};
  if (!library.Load(path, problem)) {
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
    Out() << "[\n";
    for (std::size_t i = 0; i < input.calls.size(); ++i) {
      if (!RunCall(*provider, input.calls[i], input, options, state)) status = kExitFailed;
      Out() << (i + 1 < input.calls.size() ? "," : "") << "\n";
      Out().flush();
    }
    Out() << "]\n";
  } catch (const V_InfoException& e) {
    std::cerr << "orvan: " << e.GetError().ToText().ToUtf8() << "\n";
    status = kExitFailed;
  } catch (const std::exception& e) {
    std::cerr << "orvan: " << e.what() << "\n";
    status = kExitFailed;
  }
  library.release();
  Out().flush();
  reporter.Finish();
  if (status == kExitOk && options.failOnFalse && state.answeredFalse) status = kExitFalse;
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
    } else if (arg == "--strict-keys") {
      options.strictKeys = true;
    } else if (arg == "--fail-on-false") {
      options.failOnFalse = true;
    } else if (arg == "--app-path") {
      if (!value(options.appPath)) return false;
    } else if (arg == "--db") {
      if (!value(options.database)) return false;
    } else if (arg == "--lib") {
      if (!value(options.library)) return false;
    } else if (arg == "--language") {
      if (!value(options.language)) return false;
      if (!orvan_host::IsLanguageName(*options.language)) {
        problem = "--language takes a language key of letters, digits, \"_\" or \"-\", such as de or en";
        return false;
      }
    } else if (arg.size() > 1 && arg[0] == '-' && arg != "-" && !(arg[1] >= '0' && arg[1] <= '9')) {
      problem = "unknown option " + arg;
      return false;
    } else {
      options.arguments.push_back(arg);
    }
  }
  return true;
}

// Reads the input the arguments name; throws a Refusal for anything that cannot run.
bool ReadInput(const std::vector<std::string>& args, Input& input) {
  std::string problem;
  if (args.size() == 2 && args[0] == "run") {
    if (!orvan_host::ReadInputFile(args[1], input.text, problem)) throw Refusal{problem};
    input.name = args[1] == "-" ? "<stdin>" : args[1];
    if (!orvan_host::ReadScript(input.name, input.text, input.calls, problem)) {
      throw Refusal{problem};
    }
    return true;
  }
  if ((args.size() == 2 || args.size() == 3) && args[0] == "call") {
    const std::optional<int> number = orvan_host::ParseServiceNumber(args[1]);
    if (!number)
      throw Refusal{"the service number must be an integer, not \"" + V_ExchangeText::Excerpt(args[1]) + "\""};
    orvan_host::Call call;
    call.service = *number;
    if (args.size() == 3) {
      if (!orvan_host::ReadInputFile(args[2], input.text, problem)) throw Refusal{problem};
      input.name = args[2] == "-" ? "<stdin>" : args[2];
      V_Error error;
      std::unique_ptr<V_ExchangeItemClass> request(V_ExchangeText::ParseItemClass(input.text, error));
      if (!request) throw Refusal{(args[2] == "-" ? std::string("<stdin>") : args[2]) + ": " + FirstText(error)};
      input.request = std::move(request);
    }
    input.calls.push_back(call);
    return true;
  }
  return false;
}

int Main(int argc, char** argv) {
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
  Input input;
  try {
    if (!ReadInput(options.arguments, input)) {
      std::cerr << "orvan: " << (options.arguments.empty() ? "no command given" : "unknown command or operands") << "\n"
                << kUsage;
      return kExitRefused;
    }
  } catch (const Refusal& refusal) {
    std::cerr << "orvan: " << refusal.message << "\n";
    return kExitRefused;
  } catch (const std::bad_alloc&) {
    std::cerr << "orvan: not enough memory to read the input\n";
    return kExitRefused;
  }
  if (!CheckInput(input, options)) return kExitRefused;
  // The application directory of the library: --app-path, else the current folder.
  V_Application::SetAppPath(V_LStringW::FromUtf8(std::filesystem::absolute(AppPath(options)).string()));
  // The host and the library share the runtime, so its current language is the library's too.
  if (options.language) VGetLanguageSettings()->SetCurrentLanguage(V_LStringW::FromUtf8(*options.language));
  return RunCalls(input, options);
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Main(argc, argv);
  } catch (const std::exception& e) {
    std::cerr << "orvan: " << e.what() << "\n";
  } catch (...) {
    std::cerr << "orvan: stopped by an unknown exception\n";
  }
  return kExitFailed;
}

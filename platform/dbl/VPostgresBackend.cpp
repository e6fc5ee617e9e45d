#include "dbl/VPostgresBackend.h"

#include <charconv>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <unordered_map>

#include "dbl/VDbError.h"
#include "dbl/VDbTestHooks.h"
#include "dbl/VDbValueCodec.h"
#include "dbl/VPqLibrary.h"

namespace {

// Advisory lock keys: the writers of a database, and the set-up of the layer's own tables.
constexpr long long kWriterLock = 0x4F5256414E01LL;
constexpr long long kSetupLock = 0x4F5256414E02LL;
// Type ids of the server's built-in types (pg_type.oid), fixed across versions.
constexpr Oid kBool = 16, kBytea = 17, kInt8 = 20, kInt2 = 21, kInt4 = 23, kOid = 26, kFloat4 = 700, kFloat8 = 701,
              kNumeric = 1700;

V_LStringW Wide(const std::string& utf8) { return V_DbValueCodec::FromUtf8(utf8); }

// The server's message without its trailing line break.
V_LStringW Message(const char* text) {
  std::string s = text != nullptr ? text : "";
  while (!s.empty() && (s.back() == '\n' || s.back() == ' ')) s.pop_back();
  return Wide(s.empty() ? std::string("no message") : s);
}

char FoldChar(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string Fold(std::string_view name) {
  std::string out(name);
  for (char& c : out) c = FoldChar(c);
  return out;
}

// The column catalogue. The server's own INFORMATION_SCHEMA.COLUMNS holds our names as they are
// stored, in lower case, so the upgrade's queries (written for a catalogue that keeps the
// definitions' upper-case spelling and compares without case) would find nothing; and a qualified
// name resolves by its schema alone, so no search path or object of ours can stand in for it. The
// library keeps a view of its own over the server's catalogue that answers the names of the tables
// and views of dbo in upper case, compared without case where the server has ICU, and the one
// relation name INFORMATION_SCHEMA.COLUMNS (unquoted, in any case) is run as that view. Nothing else
// of a text changes.
constexpr const char* kCatalogueView = "orvan_catalogue.columns";
// The comment on the view that names its form: a database whose view carries another is set up again
// (the view made anew) when it is opened.
constexpr const char* kCatalogueMark = "Orvan32U column catalogue 1";

bool IsNameChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '$';
}

// The length of "INFORMATION_SCHEMA . COLUMNS" (any case, blanks around the full stop) when it
// starts at `at` as a name of its own, else 0.
size_t CatalogueNameAt(std::string_view s, size_t at) {
  auto word = [&](size_t i, std::string_view w) {
    if (s.size() - i < w.size()) return false;
    for (size_t k = 0; k < w.size(); ++k) {
      if (FoldChar(s[i + k]) != w[k]) return false;
    }
    return true;
  };
  if (at > 0 && (IsNameChar(s[at - 1]) || s[at - 1] == '.' || s[at - 1] == '"')) return 0;
  if (!word(at, "information_schema")) return 0;
  size_t i = at + 18;
  while (i < s.size() && s[i] == ' ') ++i;
  if (i >= s.size() || s[i] != '.') return 0;
  ++i;
  while (i < s.size() && s[i] == ' ') ++i;
  if (!word(i, "columns")) return 0;
  i += 7;
  if (i < s.size() && (IsNameChar(s[i]) || s[i] == '"')) return 0;
  return i - at;
}

class V_PostgresDialect final : public V_SqlDialect {
 public:
  V_LStringW StoredType(AT_DataType type) const override {
    switch (type) {
      case AT_Double: return L"DOUBLE PRECISION";
      case AT_Blob: return L"BYTEA";
      case AT_Kid:
      case AT_Currency: return L"BIGINT";
      default: return L"INTEGER";  // int, int16, yes/no
    }
  }

  // LIKE on PostgreSQL tells cases apart; ILIKE matches letters of either case (in the database's
  // character classification: beyond A-Z too where that is not "C").
  V_LStringW PatternCondition(const V_LStringW& quotedColumn, const V_LStringW& parameter) const override {
    return L"(" + quotedColumn + L" ILIKE " + parameter + L" ESCAPE '\\')";
  }

  // The stored form is text that sorts as its time; the server's time arithmetic is exact to the
  // microsecond, so the + 1 ms is exact too.
  std::string LaterTimestamp(const std::string& given, const std::string& stored) const override {
    const std::string next =
        "to_char(CAST(" + stored + " AS timestamp) + interval '1 millisecond', 'YYYY-MM-DD HH24:MI:SS.MS')";
    return "CASE WHEN " + given + " > COALESCE(" + next + ", '') THEN " + given + " ELSE " + next + " END";
  }

  // Folds double-quoted names to lower case, writes the parameter markers ?N as $N and runs the
  // column catalogue as the library's view (kCatalogueView), outside string literals and comments.
  std::string PrepareText(std::string_view s) const override {
    std::string out;
    out.reserve(s.size());
    size_t skipTo = 0;
    ForEachPiece(s, false, [&](Piece kind, std::string_view piece, size_t end) {
      const size_t start = end - piece.size();
      if (start < skipTo) return;
      if (kind == Piece::Other) {
        if (const size_t length = CatalogueNameAt(s, start); length > 0) {
          out += kCatalogueView;
          skipTo = start + length;
          return;
        }
      }
      if (kind == Piece::Name)
        out += Fold(piece);
      else if (kind == Piece::Other && piece == "?" && end < s.size() && s[end] >= '0' && s[end] <= '9')
        out.push_back('$');
      else
        out.append(piece);
    });
    return out;
  }
};

const V_PostgresDialect& Dialect() {
  static const V_PostgresDialect dialect;
  return dialect;
}

// The words of a statement outside string literals: names (quoted ones without their quotes) and keywords.
std::vector<std::string> Words(std::string_view s) {
  std::vector<std::string> words;
  const size_t n = s.size();
  size_t i = 0;
  while (i < n) {
    const char c = s[i];
    if (c == '\'' || c == '"') {
      size_t j = i + 1;
      std::string word;
      while (j < n) {
        if (s[j] == c) {
          if (j + 1 < n && s[j + 1] == c) {
            word.push_back(c);
            j += 2;
            continue;
          }
          break;
        }
        word.push_back(s[j++]);
      }
      if (c == '"') words.push_back(std::move(word));
      i = j + 1;
    } else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_') {
      size_t j = i;
      while (j < n && ((s[j] >= 'a' && s[j] <= 'z') || (s[j] >= 'A' && s[j] <= 'Z') || s[j] == '_' ||
                       (s[j] >= '0' && s[j] <= '9'))) {
        ++j;
      }
      words.emplace_back(s.substr(i, j - i));
      i = j;
    } else {
      ++i;
    }
  }
  return words;
}

// The name of a result column as the caller spelled it: the server answers it folded to lower case;
// the statement's own spelling of it when the statement has one, else upper case (the spelling of
// the definitions' names, which is what "SELECT *" lists).
V_LStringW SpelledName(const char* folded, const std::vector<std::string>& words) {
  const std::string name = folded != nullptr ? folded : "";
  for (const std::string& w : words) {
    if (Fold(w) == name) return Wide(w);
  }
  std::string upper = name;
  for (char& c : upper) c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
  return Wide(upper);
}

// Whether the statement only reads: it starts with SELECT, VALUES, TABLE or WITH and names none of
// the words that write or lock (outside literals and quoted names). Conservative: a read that
// names such a word counts as a write.
bool ReadsOnly(std::string_view s) {
  static const char* const writers[] = {"insert",  "update",  "delete",   "merge",   "into",   "create",
                                        "drop",    "alter",   "truncate", "grant",   "revoke", "copy",
                                        "call",    "do",      "lock",     "vacuum",  "set",    "reindex",
                                        "cluster", "refresh", "comment",  "nextval", "setval"};
  std::vector<std::string> words = Words(s);
  for (std::string& w : words) w = Fold(w);
  if (words.empty()) return false;
  const std::string& first = words.front();
  if (first != "select" && first != "values" && first != "table" && first != "with") return false;
  for (const std::string& w : words) {
    for (const char* bad : writers) {
      if (w == bad) return false;
    }
  }
  return true;
}

// Whether the statement is INSERT ... VALUES (one row) with no ON CONFLICT, RETURNING or query of
// its own: such an insert answers one change or, run with ON CONFLICT DO NOTHING, none for a taken key.
bool IsSingleRowInsert(std::string_view s) {
  std::vector<std::string> words = Words(s);
  for (std::string& w : words) w = Fold(w);
  if (words.empty() || words.front() != "insert") return false;
  for (const std::string& w : words) {
    if (w == "select" || w == "conflict" || w == "returning" || w == "with" || w == "default") return false;
  }
  // After the last VALUES outside literals: exactly one parenthesized group, then the end.
  size_t values = std::string_view::npos;
  char quote = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    if (quote != 0) {
      if (c == quote) quote = 0;
    } else if (c == '\'' || c == '"') {
      quote = c;
    } else if (i + 6 <= s.size() && Fold(s.substr(i, 6)) == "values" &&
               (i == 0 || s[i - 1] == ' ' || s[i - 1] == ')')) {
      values = i + 6;
    }
  }
  if (values == std::string_view::npos) return false;
  size_t i = values;
  while (i < s.size() && s[i] == ' ') ++i;
  if (i >= s.size() || s[i] != '(') return false;
  int depth = 0;
  quote = 0;
  for (; i < s.size(); ++i) {
    const char c = s[i];
    if (quote != 0) {
      if (c == quote) quote = 0;
      continue;
    }
    if (c == '\'' || c == '"')
      quote = c;
    else if (c == '(')
      ++depth;
    else if (c == ')' && --depth == 0)
      break;
  }
  if (i >= s.size()) return false;
  for (++i; i < s.size(); ++i) {
    if (s[i] != ' ' && s[i] != '\n' && s[i] != '\t' && s[i] != ';') return false;
  }
  return true;
}

class V_PostgresConnection;

class V_PostgresStatement final : public V_DbStatement {
 public:
  V_PostgresStatement(V_PostgresConnection* owner, std::string name, std::string text, int parameters,
                      std::vector<Oid> types, bool readOnly, bool cached)
      : m_owner(owner),
        m_name(std::move(name)),
        m_text(std::move(text)),
        m_types(std::move(types)),
        m_values(static_cast<size_t>(parameters)),
        m_null(static_cast<size_t>(parameters), true),
        m_binary(static_cast<size_t>(parameters), 0),
        m_readOnly(readOnly),
        m_cached(cached) {}
  ~V_PostgresStatement() override;

  void BindNull(int p) override {
    if (Slot(p)) m_null[Index(p)] = true;
  }
  void BindInteger(int p, std::int64_t v) override {
    if (!Slot(p)) return;
    char buffer[24];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, v);
    Set(p, std::string(buffer, r.ptr), false);
  }
  void BindReal(int p, double v) override {
    if (!Slot(p)) return;
    char buffer[32];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, v);  // shortest form that reads back exactly
    Set(p, std::string(buffer, r.ptr), false);
  }
  void BindText(int p, std::string_view utf8) override {
    if (!Slot(p)) return;
    if (utf8.find('\0') != std::string_view::npos) {
      m_bindError = L"The text for parameter " + MakeString(p) +
                    L" holds the character NUL, which a PostgreSQL database can't store.";
      return;
    }
    Set(p, std::string(utf8), false);
  }
  void BindBlob(int p, const void* data, std::size_t size) override {
    if (!Slot(p)) return;
    Set(p, std::string(static_cast<const char*>(data != nullptr ? data : ""), data != nullptr ? size : 0), true);
  }

  bool Step() override;
  std::int64_t Changes() const override { return m_changes; }
  bool Failed() const override { return m_failed; }
  bool IsBusy() const override {
    // serialization failure, deadlock, lock not available, query cancelled by the lock timeout
    return m_state == "40001" || m_state == "40P01" || m_state == "55P03" || m_state == "57014";
  }
  bool IsConstraint() const override { return m_state.size() == 5 && m_state.compare(0, 2, "23") == 0; }
  V_LStringW GetErrorText() const override { return m_error; }
  bool IsReadOnly() const override { return m_readOnly; }

  int ColumnCount() const override { return m_columns; }
  V_LStringW ColumnName(int c) const override {
    return c >= 0 && c < static_cast<int>(m_names.size()) ? m_names[static_cast<size_t>(c)] : V_LStringW();
  }
  V_DbStorage ColumnStorage(int c) const override {
    if (!HasRow() || V_Pq().getisnull(m_result, m_row, c) != 0) return V_DbStorage::Null;
    switch (V_Pq().ftype(m_result, c)) {
      case kBool:
      case kInt2:
      case kInt4:
      case kInt8:
      case kOid: return V_DbStorage::Integer;
      case kFloat4:
      case kFloat8:
      case kNumeric: return V_DbStorage::Real;
      case kBytea: return V_DbStorage::Blob;
      default: return V_DbStorage::Text;
    }
  }
  std::int64_t GetInteger(int c) const override {
    const std::string_view t = GetText(c);
    if (t == "t") return 1;
    std::int64_t v = 0;
    const auto r = std::from_chars(t.data(), t.data() + t.size(), v);
    if (r.ec != std::errc() || r.ptr != t.data() + t.size()) return static_cast<std::int64_t>(GetReal(c));
    return v;
  }
  double GetReal(int c) const override {
    const std::string_view t = GetText(c);
    double v = 0.0;
    std::from_chars(t.data(), t.data() + t.size(), v);  // also "Infinity", "-Infinity", "NaN"
    return v;
  }
  std::string_view GetText(int c) const override {
    if (!HasRow() || V_Pq().getisnull(m_result, m_row, c) != 0) return std::string_view();
    return std::string_view(V_Pq().getvalue(m_result, m_row, c),
                            static_cast<size_t>(V_Pq().getlength(m_result, m_row, c)));
  }
  const void* GetBlob(int c, std::size_t& size) const override {
    size = 0;
    if (!HasRow() || V_Pq().getisnull(m_result, m_row, c) != 0) return nullptr;
    const std::string_view t = GetText(c);
    if (V_Pq().ftype(m_result, c) != kBytea) {
      size = t.size();
      return t.data();
    }
    // The text form of bytea: "\x" and two hex digits per byte.
    m_blob.clear();
    if (t.size() >= 2 && t[0] == '\\' && t[1] == 'x') {
      m_blob.reserve((t.size() - 2) / 2);
      auto hex = [](char h) { return h <= '9' ? h - '0' : (h | 0x20) - 'a' + 10; };
      for (size_t i = 2; i + 1 < t.size(); i += 2) m_blob.push_back(static_cast<char>(hex(t[i]) * 16 + hex(t[i + 1])));
    } else {
      size_t length = 0;
      unsigned char* raw =
          V_Pq().unescapeBytea(reinterpret_cast<const unsigned char*>(std::string(t).c_str()), &length);
      if (raw != nullptr) m_blob.assign(reinterpret_cast<const char*>(raw), length);
      V_Pq().freemem(raw);
    }
    size = m_blob.size();
    return m_blob.data();
  }

  void DecodeRow(const AT_DataType* types, int count, V_DataContainer& c) override {
    V_DbDecodeRow(*this, types, count, c);
  }
  void DecodeValues(const V_DbValueTargets& targets) override { V_DbDecodeValues(*this, targets); }
  void Release() override;

  void Restart() {
    Clear();
    std::fill(m_null.begin(), m_null.end(), true);
    m_bindError.Empty();
  }
  void SetColumns(int columns, std::vector<V_LStringW> names) {
    m_columns = columns;
    m_names = std::move(names);
  }
  const std::string& Text() const { return m_text; }
  bool m_inUse = false;
  bool m_conflictFree = false;  // an insert run with ON CONFLICT DO NOTHING: no change is a taken key
  bool m_rowWrite = false;      // that insert, an UPDATE or a DELETE: run without a savepoint
  std::uint64_t m_epoch = 0;    // the connection's session the statement was prepared in

 private:
  static size_t Index(int p) { return static_cast<size_t>(p - 1); }
  bool Slot(int p) {
    if (p >= 1 && Index(p) < m_values.size()) return true;
    m_bindError = L"The statement has no parameter " + MakeString(p) + L".";
    return false;
  }
  void Set(int p, std::string value, bool binary) {
    m_values[Index(p)] = std::move(value);
    m_null[Index(p)] = false;
    m_binary[Index(p)] = binary ? 1 : 0;
  }
  bool HasRow() const { return m_row >= 0 && m_row < m_rows; }
  void Clear() {
    if (m_result != nullptr) V_Pq().clear(m_result);
    m_result = nullptr;
    m_started = false;
    m_failed = false;
    m_row = -1;
    m_rows = 0;
    m_changes = 0;
    m_error.Empty();
    m_state.clear();
  }
  void Fail(V_LStringW text, std::string state) {
    m_failed = true;
    m_error = std::move(text);
    m_state = std::move(state);
  }
  friend class V_PostgresConnection;

  V_PostgresConnection* m_owner;  // not owned
  std::string m_name;             // of the prepared statement on the server
  std::string m_text;             // as the server runs it
  std::vector<Oid> m_types;       // of the parameters, as the server inferred them
  std::vector<std::string> m_values;
  std::vector<bool> m_null;
  std::vector<int> m_binary;
  bool m_readOnly;
  bool m_cached;
  int m_columns = 0;
  std::vector<V_LStringW> m_names;  // of the result columns, before a run
  V_LStringW m_bindError;
  PGresult* m_result = nullptr;  // owned
  bool m_started = false;
  bool m_failed = false;
  int m_row = -1;
  int m_rows = 0;  // of m_result, once stepped
  std::int64_t m_changes = 0;
  V_LStringW m_error;
  std::string m_state;  // SQLSTATE of the failure
  mutable std::string m_blob;
};

class V_PostgresConnection final : public V_DbConnection {
 public:
  V_PostgresConnection(std::string location, V_ConnectionRole role)
      : m_location(std::move(location)), m_writer(m_location, role) {}
  ~V_PostgresConnection() override {
    m_writer.Set(false);
    m_closing = true;
    m_cache.Clear();
    if (m_conn != nullptr) V_Pq().finish(m_conn);
  }

  bool Open(const std::string& connectionString, const std::string& password, V_Error& error) {
    // Keys before "dbname" are defaults the connection string may override; keys after it win.
    const char* keys[] = {
        "connect_timeout", "fallback_application_name", "dbname", "client_encoding", "password", nullptr};
    const char* values[] = {
        "10", "Orvan32U", connectionString.c_str(), "UTF8", password.empty() ? nullptr : password.c_str(), nullptr};
    m_conn = V_Pq().connectdbParams(keys, values, 1);
    if (m_conn == nullptr || V_Pq().status(m_conn) != CONNECTION_OK) {
      error.AddTailError(L"The PostgreSQL database " + Wide(m_location) + L" could not be reached: " +
                             Message(m_conn != nullptr ? V_Pq().errorMessage(m_conn) : "out of memory"),
                         DBL_ERR_NOT_OPEN);
      return false;
    }
    V_Pq().setNoticeProcessor(
        m_conn, [](void*, const char*) {}, nullptr);
    return StartSession(error);
  }

  // Runs a statement without values on the session (schema commands, transaction control).
  bool Simple(const std::string& sql, V_Error& error, const wchar_t* what) {
    PGresult* r = V_Pq().exec(m_conn, sql.c_str());
    const ExecStatusType status = r != nullptr ? V_Pq().resultStatus(r) : PGRES_FATAL_ERROR;
    const bool ok = status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK;
    if (!ok) {
      const char* state = r != nullptr ? V_Pq().resultErrorField(r, PG_DIAG_SQLSTATE) : nullptr;
      const bool busy = state != nullptr && (std::strcmp(state, "55P03") == 0 || std::strcmp(state, "40P01") == 0 ||
                                             std::strcmp(state, "57014") == 0);
      error.AddTailError(V_LStringW(what) +
                             Message(r != nullptr ? V_Pq().resultErrorMessage(r) : V_Pq().errorMessage(m_conn)) +
                             (busy ? V_LStringW(L" (the database stayed busy past the busy timeout)") : V_LStringW()),
                         busy ? DBL_ERR_BUSY : DBL_ERR_SQL);
    }
    V_Pq().clear(r);
    return ok;
  }

  V_DbStatementHandle Prepare(const std::string& text, V_Error& error) override {
    if (!Usable(error)) return V_DbStatementHandle();
    bool cache = false;
    if (V_PostgresStatement* kept = m_cache.Reuse(text, cache)) return V_DbStatementHandle(kept);
    const std::string prepared = Dialect().PrepareText(text);
    std::unique_ptr<V_PostgresStatement> statement = Make(text, prepared, cache, error);
    if (!statement) return V_DbStatementHandle();
    return V_DbStatementHandle(m_cache.Add(text, std::move(statement), cache));
  }

  bool BeginWrite(V_Error& error) override {
    if (!Usable(error)) return false;
    if (InTransaction()) {
      error.AddTailError(L"The transaction could not begin: one is open already.", DBL_ERR_TRANSACTION);
      return false;
    }
    if (!Simple("BEGIN", error, L"The transaction could not begin: ")) return false;
    if (!Simple("SELECT pg_advisory_xact_lock(" + std::to_string(kWriterLock) + ")", error,
                L"The transaction could not begin: ")) {
      V_Error ignored;
      Simple("ROLLBACK", ignored, L"");
      return false;
    }
    m_writer.Set(true);
    return true;
  }

  bool Commit(V_Error& error) override {
    const PGTransactionStatusType status = V_Pq().transactionStatus(m_conn);
    if (status == PQTRANS_IDLE || status == PQTRANS_UNKNOWN) {
      m_writer.Set(false);
      error.AddTailError(status == PQTRANS_IDLE ? V_LStringW(L"There is no transaction to commit.")
                                                : L"The transaction could not be committed: the connection to the "
                                                  L"server is lost: " +
                                                      Message(V_Pq().errorMessage(m_conn)),
                         status == PQTRANS_IDLE ? DBL_ERR_TRANSACTION : DBL_ERR_SQL);
      return false;
    }
    bool ok = false;
    if (status == PQTRANS_INERROR) {
      error.AddTailError(L"The transaction could not be committed: a statement of it failed.", DBL_ERR_SQL);
    } else if (m_writer.Role() == V_ConnectionRole::Workspace && V_DbTestHooks::VetoCommit()) {
      error.AddTailError(L"The transaction could not be committed: the commit was vetoed.", DBL_ERR_SQL);
    } else {
      ok = Simple("COMMIT", error, L"The transaction could not be committed: ");
    }
    if (V_Pq().transactionStatus(m_conn) != PQTRANS_IDLE && V_Pq().status(m_conn) == CONNECTION_OK) {
      V_Error ignored;
      Simple("ROLLBACK", ignored, L"");
    }
    m_writer.Set(false);
    return ok;
  }

  bool Rollback(V_Error& error) override {
    bool ok = true;
    // A lost connection has ended the transaction on the server: nothing of it stays.
    if (V_Pq().status(m_conn) == CONNECTION_OK && V_Pq().transactionStatus(m_conn) != PQTRANS_IDLE) {
      ok = Simple("ROLLBACK", error, L"The transaction could not be rolled back: ");
    }
    m_writer.Set(false);
    return ok;
  }

  bool InTransaction() const override {
    const PGTransactionStatusType status = V_Pq().transactionStatus(m_conn);
    return status == PQTRANS_INTRANS || status == PQTRANS_INERROR || status == PQTRANS_ACTIVE;
  }
  bool Savepoint(SavepointStep step, V_Error& error) override {
    const wchar_t* what = L"The savepoint failed: ";
    if (step == SavepointStep::Set) return Simple("SAVEPOINT dbl_savepoint", error, what);
    if (step == SavepointStep::Undo && !Simple("ROLLBACK TO SAVEPOINT dbl_savepoint", error, what)) return false;
    return Simple("RELEASE SAVEPOINT dbl_savepoint", error, what);
  }

  // Runs the statement: under a savepoint inside a transaction, so that its failure leaves the
  // transaction open; prepared again first when the session was renewed since.
  void Run(V_PostgresStatement& s) {
    if (!s.m_bindError.IsEmpty()) {
      s.Fail(s.m_bindError, "22P05");
      return;
    }
    V_Error local;
    if (!Usable(local)) {
      s.Fail(local.ToText(), "08006");
      return;
    }
    if (s.m_epoch != m_epoch) {
      std::unique_ptr<V_PostgresStatement> fresh = Make(std::string(), s.m_text, false, local);
      if (!fresh) {
        s.Fail(local.ToText(), "08006");
        return;
      }
      s.m_name = fresh->m_name;
      s.m_epoch = m_epoch;
      fresh->m_name.clear();  // the server statement now belongs to s
    }
    // The row writes of the workspace (single-row INSERT, UPDATE, DELETE) run without a savepoint: a
    // savepoint around each would cost the server a subtransaction id per row, and thousands of those
    // in one transaction slow every later statement. A failed UPDATE or DELETE ends the caller's
    // transaction anyway; an insert of a taken key doesn't fail (ON CONFLICT DO NOTHING) but answers
    // no change, reported here as the constraint failure that the caller may carry on after.
    const bool guarded = !s.m_rowWrite && InTransaction();
    if (guarded && !Guard(local)) {
      s.Fail(local.ToText(), "25P02");
      return;
    }
    const int n = static_cast<int>(s.m_values.size());
    std::vector<const char*> values(s.m_values.size());
    std::vector<int> lengths(s.m_values.size());
    for (size_t i = 0; i < s.m_values.size(); ++i) {
      values[i] = s.m_null[i] ? nullptr : s.m_values[i].c_str();
      lengths[i] = static_cast<int>(s.m_values[i].size());
    }
    s.m_result = V_Pq().execPrepared(m_conn, s.m_name.c_str(), n, values.data(), lengths.data(), s.m_binary.data(), 0);
    const ExecStatusType status = s.m_result != nullptr ? V_Pq().resultStatus(s.m_result) : PGRES_FATAL_ERROR;
    if (status == PGRES_TUPLES_OK || status == PGRES_COMMAND_OK) {
      const char* tuples = V_Pq().cmdTuples(s.m_result);
      s.m_changes = tuples != nullptr && *tuples != '\0' ? std::atoll(tuples) : 0;
      if (guarded) Unguard(false);
      if (s.m_conflictFree && s.m_changes == 0) {
        V_Pq().clear(s.m_result);
        s.m_result = nullptr;
        s.Fail(L"duplicate key value: a stored row has this key (primary key or unique index)", "23505");
      }
      return;
    }
    const char* state = s.m_result != nullptr ? V_Pq().resultErrorField(s.m_result, PG_DIAG_SQLSTATE) : nullptr;
    s.Fail(Message(s.m_result != nullptr ? V_Pq().resultErrorMessage(s.m_result) : V_Pq().errorMessage(m_conn)),
           state != nullptr ? state : (V_Pq().status(m_conn) != CONNECTION_OK ? "08006" : ""));
    V_Pq().clear(s.m_result);
    s.m_result = nullptr;
    if (guarded) Unguard(true);
  }

  void Forget(const std::string& name) {
    if (m_closing || name.empty() || V_Pq().status(m_conn) != CONNECTION_OK) return;
    // A statement prepared in a failed transaction is gone with it; deallocating it then fails, harmlessly.
    if (V_Pq().transactionStatus(m_conn) == PQTRANS_INERROR) return;
    V_Error ignored;
    Simple("DEALLOCATE \"" + name + "\"", ignored, L"");
  }

 private:
  // A savepoint around one statement inside a transaction; undone when the statement failed.
  bool Guard(V_Error& error) { return Simple("SAVEPOINT dbl_statement", error, L""); }
  void Unguard(bool failed) {
    if (V_Pq().status(m_conn) != CONNECTION_OK) return;
    V_Error ignored;
    if (failed) Simple("ROLLBACK TO SAVEPOINT dbl_statement", ignored, L"");
    Simple("RELEASE SAVEPOINT dbl_statement", ignored, L"");
  }

  bool StartSession(V_Error& error) {
    ++m_epoch;
    const int timeout = V_DbTestHooks::GetBusyTimeout();
    return Simple("SET search_path TO dbo", error, L"The session could not be set up: ") &&
           Simple("SET lock_timeout = " + std::to_string(timeout > 0 ? timeout : 1), error,
                  L"The session could not be set up: ");
  }

  // A connection lost outside a transaction is made again (a lost transaction is reported first:
  // the caller must learn that it is gone).
  bool Usable(V_Error& error) {
    if (V_Pq().status(m_conn) == CONNECTION_OK) return true;
    if (m_writer.IsSet()) {
      error.AddTailError(L"The connection to the PostgreSQL database " + Wide(m_location) +
                             L" is lost; the open transaction is ended: " + Message(V_Pq().errorMessage(m_conn)),
                         DBL_ERR_SQL);
      return false;
    }
    V_Pq().reset(m_conn);
    if (V_Pq().status(m_conn) != CONNECTION_OK) {
      error.AddTailError(L"The connection to the PostgreSQL database " + Wide(m_location) + L" is lost: " +
                             Message(V_Pq().errorMessage(m_conn)),
                         DBL_ERR_SQL);
      return false;
    }
    return StartSession(error);
  }

  // Prepares the statement on the server; `original` is the caller's text (for the spelling of the
  // result columns; empty when the statement is only prepared again).
  std::unique_ptr<V_PostgresStatement> Make(const std::string& original, const std::string& prepared, bool cache,
                                            V_Error& error) {
    const std::string name = "dbl_" + std::to_string(++m_names);
    const bool conflictFree = IsSingleRowInsert(prepared);
    const std::string text = conflictFree ? prepared + " ON CONFLICT DO NOTHING" : prepared;
    // A statement that does not prepare must not end the caller's transaction: a savepoint holds it.
    const bool guarded = InTransaction();
    if (guarded && !Guard(error)) return nullptr;
    PGresult* r = V_Pq().prepare(m_conn, name.c_str(), text.c_str(), 0, nullptr);
    if (r == nullptr || V_Pq().resultStatus(r) != PGRES_COMMAND_OK) {
      error.AddTailError(L"The statement could not be prepared: " +
                             Message(r != nullptr ? V_Pq().resultErrorMessage(r) : V_Pq().errorMessage(m_conn)) +
                             L" [" + Wide(prepared) + L"]",
                         DBL_ERR_SQL);
      V_Pq().clear(r);
      if (guarded) Unguard(true);
      return nullptr;
    }
    V_Pq().clear(r);
    if (guarded) Unguard(false);
    r = V_Pq().describePrepared(m_conn, name.c_str());
    if (r == nullptr || V_Pq().resultStatus(r) != PGRES_COMMAND_OK) {
      error.AddTailError(L"The statement could not be described: " +
                             Message(r != nullptr ? V_Pq().resultErrorMessage(r) : V_Pq().errorMessage(m_conn)),
                         DBL_ERR_SQL);
      V_Pq().clear(r);
      return nullptr;
    }
    std::vector<Oid> types;
    for (int i = 0; i < V_Pq().nparams(r); ++i) types.push_back(V_Pq().paramtype(r, i));
    std::vector<V_LStringW> names;
    const std::vector<std::string> words = Words(original);
    for (int i = 0; i < V_Pq().nfields(r); ++i) names.push_back(SpelledName(V_Pq().fname(r, i), words));
    auto statement = std::make_unique<V_PostgresStatement>(this, name, prepared, V_Pq().nparams(r), std::move(types),
                                                           ReadsOnly(prepared), cache);
    statement->m_conflictFree = conflictFree;
    const std::vector<std::string> own = Words(prepared);
    const std::string first = own.empty() ? std::string() : Fold(own.front());
    statement->m_rowWrite = conflictFree || first == "update" || first == "delete";
    statement->SetColumns(V_Pq().nfields(r), std::move(names));
    statement->m_epoch = m_epoch;
    V_Pq().clear(r);
    return statement;
  }

  std::string m_location;
  V_DbWriterMark m_writer;
  PGconn* m_conn = nullptr;  // owned
  bool m_closing = false;    // the server statements go with the session
  std::uint64_t m_epoch = 0;
  std::uint64_t m_names = 0;
  V_DbStatementCache<V_PostgresStatement> m_cache;
};

bool V_PostgresStatement::Step() {
  if (!m_started) {
    m_started = true;
    m_owner->Run(*this);
    if (m_failed) return false;
  }
  if (m_result == nullptr) return false;
  m_rows = V_Pq().ntuples(m_result);
  ++m_row;
  return m_row < m_rows;
}

V_PostgresStatement::~V_PostgresStatement() {
  Clear();
  m_owner->Forget(m_name);
}

void V_PostgresStatement::Release() { V_DbStatementCache<V_PostgresStatement>::Release(this, m_cached); }

class V_PostgresBackendImpl final : public V_DbBackend {
 public:
  V_PostgresBackendImpl(std::string connectionString, std::string password, std::string location)
      : m_connectionString(std::move(connectionString)),
        m_password(std::move(password)),
        m_location(std::move(location)) {}

  // The schema and the layer's own tables, made by one process at a time. They are looked for first:
  // a database that has them all is opened without a lock or a write (a write of the kid counter's
  // row, say, would wait for every transaction that moves the counter).
  bool Initialize(V_Error& error) {
    auto setup = Open(V_ConnectionRole::Setup, error);
    if (!setup) return false;
    if (HasOwnTables(*setup)) return true;
    const std::string lock = std::to_string(kSetupLock);
    if (!setup->Simple("SELECT pg_advisory_lock(" + lock + ")", error, L"The database could not be set up: ")) {
      return false;
    }
    const bool ok = setup->Simple("CREATE SCHEMA IF NOT EXISTS dbo", error, L"The schema dbo could not be made: ") &&
                    setup->Simple(
                        "CREATE TABLE IF NOT EXISTS dbl_kidsequence (id INTEGER NOT NULL PRIMARY KEY, "
                        "nextkid BIGINT NOT NULL)",
                        error, L"The kid counter could not be made: ") &&
                    setup->Simple("INSERT INTO dbl_kidsequence (id, nextkid) VALUES (1, 1) ON CONFLICT DO NOTHING",
                                  error, L"The kid counter could not be made: ") &&
                    setup->Simple(
                        "CREATE TABLE IF NOT EXISTS dbl_tableversion (tablename TEXT NOT NULL PRIMARY KEY, "
                        "version INTEGER NOT NULL)",
                        error, L"The table versions could not be made: ") &&
                    MakeCatalogue(*setup, error);
    V_Error ignored;
    setup->Simple("SELECT pg_advisory_unlock(" + lock + ")", ignored, L"");
    return ok;
  }

  // Whether the kid counter with its row, the table versions and the column catalogue's view of this
  // build are there (read only; false also when it can't tell).
  static bool HasOwnTables(V_PostgresConnection& setup) {
    V_Error ignored;
    {
      V_DbStatementHandle present = setup.Prepare(
          std::string("SELECT to_regclass('dbo.dbl_kidsequence') IS NOT NULL AND to_regclass('dbo.dbl_tableversion') "
                      "IS NOT NULL AND obj_description(to_regclass('orvan_catalogue.columns'), 'pg_class') IS NOT "
                      "DISTINCT FROM '") +
              kCatalogueMark + "'",
          ignored);
      if (!present || !present->Step() || present->GetInteger(0) == 0) return false;
    }
    V_DbStatementHandle row = setup.Prepare("SELECT count(*) FROM dbo.dbl_kidsequence WHERE id = 1", ignored);
    return row && row->Step() && row->GetInteger(0) == 1;
  }

  // The column catalogue's view (see kCatalogueView): names compared without case through a
  // nondeterministic ICU collation, or, on a server without ICU, answered in upper case only.
  static bool MakeCatalogue(V_PostgresConnection& setup, V_Error& error) {
    const wchar_t* failed = L"The column catalogue could not be made: ";
    if (!setup.Simple("CREATE SCHEMA IF NOT EXISTS orvan_catalogue", error, failed)) return false;
    V_Error ignored;
    const bool noCase = setup.Simple(
        "DO $$ BEGIN IF NOT EXISTS (SELECT 1 FROM pg_catalog.pg_collation c JOIN pg_catalog.pg_namespace n "
        "ON n.oid = c.collnamespace WHERE n.nspname = 'orvan_catalogue' AND c.collname = 'nocase') THEN "
        "CREATE COLLATION orvan_catalogue.nocase (provider = icu, locale = 'und-u-ks-level2', deterministic = false); "
        "END IF; END $$",
        ignored, L"");
    const std::string name = noCase ? " COLLATE orvan_catalogue.nocase" : "";
    return setup.Simple(
        "CREATE OR REPLACE VIEW orvan_catalogue.columns AS SELECT CAST(c.table_catalog AS text) AS table_catalog, "
        "CAST('dbo' AS text) AS table_schema, upper(CAST(c.table_name AS text))" + name + " AS table_name, "
        "upper(CAST(c.column_name AS text))" + name + " AS column_name, "
        "CAST(c.ordinal_position AS integer) AS ordinal_position, CAST(c.is_nullable AS text) AS is_nullable, "
        "upper(CAST(c.data_type AS text)) AS data_type, "
        "CAST(c.character_maximum_length AS integer) AS character_maximum_length "
        "FROM information_schema.columns c WHERE c.table_schema = 'dbo'",
        error, failed) &&
           setup.Simple(std::string("COMMENT ON VIEW orvan_catalogue.columns IS '") + kCatalogueMark + "'", error, failed);
  }

  const V_SqlDialect& Dialect() const override { return ::Dialect(); }
  const std::string& GetLocation() const override { return m_location; }

  std::unique_ptr<V_DbConnection> Connect(V_Error& error, bool forWorkspace) override {
    return Open(forWorkspace ? V_ConnectionRole::Workspace : V_ConnectionRole::Setup, error);
  }

  std::unique_ptr<V_DbConnection> ConnectKidCounter(V_Error& error) override {
    return Open(V_ConnectionRole::KidCounter, error);
  }
  // One UPDATE ... RETURNING in autocommit: the server runs it atomically for every machine.
  bool ReserveInTransaction() const override { return false; }
  const char* TableExistsQuery() const override {
    return "SELECT 1 FROM pg_catalog.pg_class c JOIN pg_catalog.pg_namespace n ON n.oid = c.relnamespace "
           "WHERE n.nspname = 'dbo' AND c.relname = ?1 AND c.relkind IN ('r', 'v', 'm', 'p', 'f')";
  }
  const char* TableColumnsQuery() const override {
    return "SELECT a.attname FROM pg_catalog.pg_attribute a JOIN pg_catalog.pg_class c ON c.oid = a.attrelid "
           "JOIN pg_catalog.pg_namespace n ON n.oid = c.relnamespace WHERE n.nspname = 'dbo' AND c.relname = ?1 "
           "AND a.attnum > 0 AND NOT a.attisdropped ORDER BY a.attnum";
  }

  // Views follow a renamed table by its identity: the views that read the table (directly) are set
  // aside with their query text, as the server prints it while the table still has its name.
  bool DependentViews(V_DbConnection& connection, const V_LStringW& table,
                      std::vector<std::pair<V_LStringW, std::string>>& views, V_Error& error) override {
    views.clear();
    V_DbStatementHandle query = connection.Prepare(
        "SELECT DISTINCT v.relname, pg_catalog.pg_get_viewdef(v.oid) FROM pg_catalog.pg_depend d "
        "JOIN pg_catalog.pg_rewrite r ON r.oid = d.objid JOIN pg_catalog.pg_class v ON v.oid = r.ev_class "
        "JOIN pg_catalog.pg_class t ON t.oid = d.refobjid JOIN pg_catalog.pg_namespace n ON n.oid = t.relnamespace "
        "WHERE n.nspname = 'dbo' AND t.relname = ?1 AND v.oid <> t.oid AND v.relkind = 'v' ORDER BY 1",
        error);
    if (!query) return false;
    query->BindText(1, Fold(V_DbValueCodec::ToUtf8(table)));
    while (query->Step()) {
      std::string text(query->GetText(1));
      while (!text.empty() && (text.back() == ';' || text.back() == ' ' || text.back() == '\n')) text.pop_back();
      views.emplace_back(Wide(std::string(query->GetText(0))), text);
    }
    if (query->Failed()) {
      error.AddTailError(L"The views of " + table + L" could not be read: " + query->GetErrorText(), DBL_ERR_SQL);
      return false;
    }
    return true;
  }

  // Stored names are lower case; the list answers them in upper case, the definitions' spelling.
  bool ListTables(V_DbConnection& connection, std::vector<std::pair<V_LStringW, bool>>& tables,
                  V_Error& error) override {
    return ReadTableList(
        connection,
        "SELECT upper(table_name), CASE WHEN table_type = 'VIEW' THEN 1 ELSE 0 END FROM information_schema.tables "
        "WHERE table_schema = 'dbo' ORDER BY 1",
        tables, error);
  }

  // Names are stored in lower case.
  std::string CatalogName(const V_LStringW& name) const override { return Fold(V_DbValueCodec::ToUtf8(name)); }

 private:
  std::unique_ptr<V_PostgresConnection> Open(V_ConnectionRole role, V_Error& error) {
    auto connection = std::make_unique<V_PostgresConnection>(m_location, role);
    if (!connection->Open(m_connectionString, m_password, error)) return nullptr;
    return connection;
  }

  std::string m_connectionString;
  std::string m_password;
  std::string m_location;
};

}  // namespace

const V_SqlDialect& V_PostgresBackend::DefaultDialect() { return Dialect(); }

std::string V_PostgresBackend::Describe(const std::string& connectionString) {
  V_Error ignored;  // Open reports a missing library
  if (V_LoadPqLibrary(ignored) == nullptr) return "postgresql: (a connection string, not read without libpq)";
  char* message = nullptr;
  PQconninfoOption* options = V_Pq().conninfoParse(connectionString.c_str(), &message);
  V_Pq().freemem(message);
  if (options == nullptr) return "(a connection string that does not parse)";
  std::string out;
  for (PQconninfoOption* o = options; o->keyword != nullptr; ++o) {
    if (o->val == nullptr || std::strcmp(o->keyword, "password") == 0) continue;
    if (!out.empty()) out += ' ';
    out += std::string(o->keyword) + "=" + o->val;
  }
  V_Pq().conninfoFree(options);
  return "postgresql: " + out;
}

std::unique_ptr<V_DbBackend> V_PostgresBackend::Open(const std::string& connectionString, const std::string& password,
                                                     V_Error& error) {
  if (V_LoadPqLibrary(error) == nullptr) return nullptr;
  auto backend = std::make_unique<V_PostgresBackendImpl>(connectionString, password, Describe(connectionString));
  if (!backend->Initialize(error)) return nullptr;
  return backend;
}

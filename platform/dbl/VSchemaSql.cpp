/*
 * Writes the CREATE TABLE and CREATE INDEX texts of a definition, and remembers for the whole
 * process which separate statements a joined command text stands for. A builder notes a command
 * under its connection and exact text, and a later lookup with the same pair gets the statements
 * back. The entries sit in one deque guarded by one mutex, oldest first.
 */
#include "dbl/VSchemaSql.h"

#include <deque>
#include <mutex>
#include <utility>

#include "dbl/VDbError.h"

namespace {

// The connection is only a key, compared by address and not dereferenced here. Its entries must be
// forgotten when it goes away, or a new connection at the same address could match them.
struct BuiltText {
  const IDataBase* connection;
  V_LStringW text;
  V_BuiltCommand command;
};

// The last texts built; a text is run soon after it is built, so a short memory suffices.
constexpr std::size_t kBuiltKept = 64;

std::mutex& BuiltMutex() {
  static std::mutex mutex;
  return mutex;
}
std::deque<BuiltText>& Built() {
  static std::deque<BuiltText> built;
  return built;
}

}  // namespace

namespace V_SchemaSql {

bool IsPlainName(const V_LStringW& name) {
  if (name.IsEmpty()) return false;
  // The ranges are spelled out so that the result doesn't depend on the locale: "ORDER_2" passes,
  // "ORDER-2" fails at the hyphen.
  for (wchar_t c : name.view()) {
    const bool plain = (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z') || (c >= L'0' && c <= L'9') || c == L'_';
    if (!plain) return false;
  }
  return true;
}

V_LStringW CreateIndex(const V_SqlDialect& d, const V_DataContainerDef& def, const V_IndexDef& index) {
  return V_LStringW(index.IsUnique() ? L"CREATE UNIQUE INDEX " : L"CREATE INDEX ") +
         d.QuoteIdentifier(d.PhysicalIndexName(def.GetTableName(), index.GetIndexName())) + L" ON " +
         d.QuoteIdentifier(def.GetTableName()) + L" (" + d.QuoteIdentifier(index.GetColName()) +
         (index.IsAscending() ? L" ASC)" : L" DESC)");
}

bool CreateTable(const V_SqlDialect& d, const V_DataContainerDef& def, std::vector<V_LStringW>& statements,
                 V_Error& error) {
  V_LStringW create = L"CREATE TABLE " + d.QuoteIdentifier(def.GetTableName()) + L" (";
  for (int i = 0; i < def.GetSize(); ++i) {
    const V_ColumnDef* c = def.GetColDef(i);
    if (i > 0) create += L", ";
    create += d.QuoteIdentifier(c->GetColName()) + L" " + d.ColumnDeclaration(*c);
  }
  create += L")";
  // The table goes first because the indexes need it. On a later failure the list keeps what was
  // added so far, so the caller must discard it.
  statements.push_back(create);
  const V_IndexDefList& indexes = def.GetIndizes();
  for (int i = 0; i < indexes.GetAnzahl(); ++i) {
    const V_IndexDef* index = indexes.GetAt(i);
    if (def.GetColIndex(index->GetColName()) < 0) {
      error.AddTailError(L"The index " + index->GetIndexName() + L" names the column " + index->GetColName() +
                             L", which the table " + def.GetTableName() + L" does not have.",
                         DBL_ERR_DEFINITION);
      return false;
    }
    statements.push_back(CreateIndex(d, def, *index));
  }
  return true;
}

void NoteBuilt(const IDataBase* connection, const V_LStringW& text, const V_BuiltCommand& command) {
  std::lock_guard<std::mutex> lock(BuiltMutex());
  auto& built = Built();
  built.push_back({connection, text, command});
  // One entry in, at most one out: the 65th text pushes out the oldest.
  if (built.size() > kBuiltKept) built.pop_front();
}

bool FindBuilt(const IDataBase* connection, const V_LStringW& text, V_BuiltCommand& command) {
  std::lock_guard<std::mutex> lock(BuiltMutex());
  // Searched from the newest, so a text noted twice gives its latest command. The entry stays for
  // further runs.
  for (auto it = Built().rbegin(); it != Built().rend(); ++it) {
    if (it->connection == connection && it->text == text) {
      command = it->command;
      return true;
    }
  }
  return false;
}

void ForgetBuilt(const IDataBase* connection) {
  std::lock_guard<std::mutex> lock(BuiltMutex());
  auto& built = Built();
  // Erasing from a deque invalidates its iterators, so the loop goes on with the one erase returns
  // and asks for end() anew each round.
  for (auto it = built.begin(); it != built.end();) it = it->connection == connection ? built.erase(it) : it + 1;
}

}  // namespace V_SchemaSql

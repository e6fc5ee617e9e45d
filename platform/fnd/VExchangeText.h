// V_ExchangeText: the JSON text form of exchange items, for scripts, replies, tests and examples.
//
// An item is the JSON member `"name": content`; a whole text is an object with exactly that one
// member. Item classes are objects (an optional "$version" first), sequences are arrays of
// one-member objects, values are plain JSON scalars or typed forms such as {"$kid": 42}; names that
// start with "$" are written with the "$" doubled. docs/exchange-text.md describes the format.
//
// Writing and reading are lossless: Parse(Write(item)) Equals item, and Write of the result gives
// the same bytes. Children keep their order and repeated names. Text is UTF-8.
//
// Reading never returns a half-built item: on malformed text it answers null and adds one text entry
// to `error` that starts with "line L, column C: " (lines and columns count from 1, columns in
// characters), says what was expected and, for a text that is valid JSON but no valid item, names the
// item path (for example "/request/panes[1]/pane"; sequence indexes count from 0). The whole text is
// read: anything after the JSON text, a NUL byte included, is refused. An error quotes at most
// kExcerptCharacters characters of the text it refuses. The position is worked out only for the
// error, so reading stays linear in the text's length.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "fnd/FndExport.h"
#include "fnd/VError.h"
#include "fnd/VExchange.h"
#include "fnd/VLStringW.h"

class FND_API V_ExchangeText {
 public:
  // Nesting deeper than this (objects and arrays) is refused, so that no input can exhaust the stack.
  static constexpr int kMaxDepth = 256;

  // A member of a JSON object split by SplitObject: its decoded key and the raw text of its value.
  struct Member {
    std::string name;        // UTF-8, JSON escapes resolved, "$" not undoubled
    std::string_view value;  // a view into the split text
  };

  // Parses a text holding one item; null and an error entry when malformed. The caller owns the item.
  static V_ExchangeItem* Parse(std::string_view utf8, V_Error& error);
  // Like Parse, and the item must be an item class.
  static V_ExchangeItemClass* ParseItemClass(std::string_view utf8, V_Error& error);

  // Parses the content of an item named `name` (the part after "name": ), for example "5",
  // "[...]" or "{...}". When `content` is a view into a larger text `enclosing` (as the views of
  // SplitArray and SplitObject are), error positions count in `enclosing`; otherwise in `content`.
  static V_ExchangeItem* ParseMember(const V_LStringW& name, std::string_view content, V_Error& error,
                                     std::string_view enclosing = {});

  // Parses the content of an item named `name` that starts `text` (the parser skips JSON blanks
  // before it) and reads nothing after it, for a document that carries an item's content among other
  // JSON; `length` receives the bytes of `text` up to the content's end. A NUL byte ends the text for
  // this reader. Positions count in `enclosing` as for ParseMember.
  static V_ExchangeItem* ParseLeadingMember(const V_LStringW& name, std::string_view text, std::size_t& length,
                                            V_Error& error, std::string_view enclosing = {});

  // Reads the JSON string that starts at text[pos] (a '"') as this reader does; pos ends after its
  // closing quote, and the decoded text goes to `decoded` when given. False on a malformed string,
  // with the fault's offset and its message (which quotes at most an excerpt).
  static bool ReadJsonString(std::string_view text, std::size_t& pos, std::string* decoded, std::size_t& faultOffset,
                             std::string& fault);

  // "line L, column C" of the byte at `offset` of `text` (an offset at the end names the place just
  // after the last character); counted only when asked, for an error.
  static std::string PositionOf(std::string_view text, std::size_t offset);

  // Splits a JSON array into views of its elements' raw text, in order. False and an error entry
  // when the text is no well-formed JSON array. Positions count in `enclosing` as for ParseMember.
  static bool SplitArray(std::string_view utf8, std::vector<std::string_view>& elements, V_Error& error,
                         std::string_view enclosing = {});
  // Splits a JSON object into its members in order, repeated keys kept. False and an error entry
  // when the text is no well-formed JSON object.
  static bool SplitObject(std::string_view utf8, std::vector<Member>& members, V_Error& error,
                          std::string_view enclosing = {});

  // Writes one item as the one-member top-level object; pretty uses two-space indentation.
  static std::string Write(const V_ExchangeItem& item, bool pretty = false);
  // Writes only the item's content (what follows "name": ), for embedding into a larger text.
  // In pretty mode the lines after the first are indented as if the content stood at `depth`
  // levels of nesting.
  static std::string WriteContent(const V_ExchangeItem& item, bool pretty = false, int depth = 0);
  // The same bytes, written to a stream as they are made (a large item never stands whole as text).
  static void Write(std::ostream& out, const V_ExchangeItem& item, bool pretty = false);
  static void WriteContent(std::ostream& out, const V_ExchangeItem& item, bool pretty = false, int depth = 0);

  // How much of an offending text an error quotes.
  static constexpr std::size_t kExcerptCharacters = 40;
  // The text itself when it has at most maxCharacters characters, else its first ones and "...".
  static std::string Excerpt(std::string_view utf8, std::size_t maxCharacters = kExcerptCharacters);
};

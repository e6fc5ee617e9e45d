// The readable form of a data object's further data: what its archive (the blob of its row, "archiv"
// in an exchange item, {"$blob": ...} in a script) holds, as an exchange item "weiteredaten" that
// the exchange text writes as JSON. docs/further-data.md describes the form of every class.
//
// ToTypedForm reads an archive (the class follows from the archive's tag) as the data object does and
// writes what it holds; FromTypedForm fills a data object of the class the item names and answers the
// archive it stores. Both go through the data objects themselves, so a blob made here is exactly what
// the library would store, and a blob the library refuses is refused here with the same report.
// Strict: an unknown class or key, a value of another type, a sequence element of another name, a
// colour part outside 0..255 or a group tree deeper than the archive allows is refused, naming its
// path; absent or null keys keep the data object's default.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "fnd/VArchive.h"
#include "fnd/VError.h"
#include "fnd/VExchange.h"
#include "fnd/VLStringW.h"

namespace orvan_further {

constexpr int kTypedFormVersion = 1;

// The classes with a readable form, each with its archive tag ("GPRD" ...), in the documented order.
struct ClassForm {
  const wchar_t* className;
  const char* tag;
};
std::vector<ClassForm> Classes();

// The typed form of archive; null, and the reason in error, for an unknown tag or a refused archive.
// The caller owns the item.
V_ExchangeItemClass* ToTypedForm(const V_ArchiveRef& archive, V_Error& error);
// The archive of a typed form; null, and the reason in error, when the form is refused.
V_ArchiveRef FromTypedForm(const V_ExchangeItemClass& item, V_Error& error);

// The same for texts: JSON of the item "weiteredaten" to JSON {"$blob": "..."} and back. False, and the
// reason in error, on a malformed text, a refused form or a refused archive.
bool TypedTextToBlobText(std::string_view typedJson, std::string& blobJson, V_Error& error);
bool BlobTextToTypedText(std::string_view blobJson, std::string& typedJson, V_Error& error);

// A host script (a JSON array of calls, docs/exchange-text.md) with every archive written in its
// readable form turned into its blob: each item whose only child is the item "weiteredaten" becomes
// the Blob value of the same name ({"$blob": "..."}); everything else of the calls is kept as it is,
// one call a line. False, and the reason with the call's position in error, on a malformed script or
// a refused form; nothing is written then.
bool ScriptWithBlobs(std::string_view script, std::string& out, V_Error& error);

}  // namespace orvan_further

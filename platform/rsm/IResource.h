// IResource: a resource of the resource library, made by IResourceFactory::CreateResource.
//
// The text resource (kind "RC") answers the texts of one language table: OpenLanguageTable reads
// the table file of that name and language (format and location: README.md), LookUp answers the
// text of a key. A table that is missing or malformed is not opened: OpenLanguageTable answers
// false and writes one line to the debugger output, and every look-up then misses. Opening another
// table replaces the one held.
#pragma once

#include "fnd/IObject.h"
#include "fnd/VError.h"
#include "fnd/VLStringW.h"
#include "rsm/RsmExport.h"

class RSM_API IResource : public IObject {
 public:
  ~IResource() override;

  virtual bool OpenLanguageTable(const V_LStringW& table, const V_LStringW& language) = 0;
  // The text of key: true with the text, or false with the text untouched and one key entry
  // "RSM_ERR_TEXT_NOT_FOUND" (key, table, language) added to error.
  virtual bool LookUp(const V_LStringW& key, V_LStringW& text, V_Error& error) const = 0;
  virtual bool IsTableOpen() const = 0;
};

class RSM_API IResourceFactory {
 public:
  // A new resource of the kind, owned by the caller: "RC" is the text resource; any other kind
  // answers null.
  static IResource* CreateResource(const V_LStringW& kind);

  // The folder the language tables are read from: the folder "rsm" beside this library, unless a
  // folder was set (an empty one restores the default). Set by tests, or by a host that keeps its
  // tables elsewhere.
  static V_LStringW GetTableFolder();
  static void SetTableFolder(const V_LStringW& folder);
};

// The stand-in business server's knowledge: the articles of a fixture file, and the reply that a
// request earns. Kept apart from the program so that its rules read in one place.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "fnd/VError.h"
#include "fnd/VExchange.h"
#include "xfr/Xfr.h"

// The SHA-256 digest of the bytes, in lower-case hex.
std::string PxsSha256Hex(const std::string& bytes);

class PxsArticles {
 public:
  // Reads the fixture (the exchange text form, see README.md); false with the reason in `error`.
  bool Load(const std::string& path, V_Error& error);
  // The answer to one request: its envelope checked, then the article looked up by "key".
  V_XfrAnswer Answer(const V_XfrRequest& request) const;
  // The record of one request (envelope fields, the connection text's digest, the decoded body),
  // as one line of the exchange text form.
  static std::string Record(const V_XfrRequest& request);

 private:
  std::map<std::wstring, std::shared_ptr<const V_ExchangeItemClass>> m_articles;
};

// What the host program `orvan` reads: its input files, scripts of calls and request texts.
//
// A script is a JSON array of calls; a call is an object with "service" (an integer), "request" (the
// request item's content in the exchange text form; left out: an empty item) and, if wanted, a
// "comment" string. ReadScript checks the whole script in one pass over its bytes and keeps only,
// per call, the service number and where its request's text lies; each request is read again into
// an item only when its call runs, so a long script never stands in memory as items all at once.
// Positions (line and column) are worked out only for a refusal.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fnd/VError.h"
#include "fnd/VExchange.h"

namespace orvan_host {

// Larger input files are refused rather than read.
constexpr std::size_t kMaxInputBytes = std::size_t{1} << 30;

struct Call {
  int service = 0;
  std::string_view request;  // the request item's content in the script; empty: an empty item
  std::size_t at = 0;        // where the call starts in the script
};

// Reads a whole file, or standard input for "-". False and a message naming the file when it is a
// folder, a device, missing, unreadable or larger than kMaxInputBytes.
bool ReadInputFile(const std::string& path, std::string& text, std::string& problem);

// Checks a script and splits it into its calls (views into `text`). False and a message that starts
// with `name` and the position of the first fault.
bool ReadScript(const std::string& name, std::string_view text, std::vector<Call>& calls, std::string& problem);

// The request item of a call that ReadScript gave for `text`; null and an error entry only if the
// request's text no longer reads.
std::unique_ptr<V_ExchangeItemClass> RequestItem(const Call& call, std::string_view text, V_Error& error);

// A service number: a JSON integer that fits an int.
std::optional<int> ParseServiceNumber(std::string_view text);

}  // namespace orvan_host

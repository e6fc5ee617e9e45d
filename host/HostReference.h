// The reference of the services and classes as JSON text (its form: host/HostChecks.h). The source
// that defines it is written at build time by tools/orvan-reference from the service table and the
// class registry, so that the host program needs no file of its own at run time.
#pragma once

namespace orvan_host {

extern const char* const kReferenceJson;

}  // namespace orvan_host

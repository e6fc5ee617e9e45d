// The reference of the services and the classes, written from the service table and the class
// registry: as Markdown for readers (docs/services.md, docs/classes.md) and as JSON for the host
// program, which checks the keys of its scripts against it (host/HostChecks.h).
#pragma once

#include <string>

namespace orvan_reference {

// docs/services.md
std::string ServicesMarkdown();
// docs/classes.md
std::string ClassesMarkdown();
// Everything both tell, as one JSON object (the form is described in host/HostChecks.h).
std::string ReferenceJson();
// A C++ source that defines orvan_host::kReferenceJson, the JSON text (host/HostReference.h).
std::string ReferenceSource();

}  // namespace orvan_reference

// The plug-ins the dispatch registers with the service agents' seams (supply/VGlasServiceSeams.h):
// the material evaluation of services 29 and 59. They are registered once per process, when the
// first provider is made (InitOrvan), so that every call of a provider finds them; a test that
// registers its own afterwards keeps them. The working times are not registered yet, so service 29
// stays "not available" while 59 answers.
#pragma once

void RegisterOrvanPlugins();

// V_Application: what the library asks of the running application. Today that is its path: the
// application directory, in which "system.ini" and the lock file of the user locks live.
//
// The host sets it once at start (the host program from its --app-path option, else from its own
// folder). Until a host sets it, GetAppPath answers the folder of the running executable. The path
// is kept in the platform's form (see V_FileName::NormalizeDir): no trailing separator. Process-wide,
// guarded by a mutex.
#pragma once

#include "fnd/VLStringW.h"

#if defined(UIL_BUILD)
#define UIL_API __attribute__((visibility("default")))
#else
#define UIL_API
#endif

class UIL_API V_Application {
 public:
  // The application directory.
  static V_LStringW GetAppPath();
  // Sets the application directory; an empty path goes back to the executable's folder.
  static void SetAppPath(const V_LStringW& path);
  // The folder of the running executable ("/" when it cannot be found).
  static V_LStringW GetExecutableDir();
};

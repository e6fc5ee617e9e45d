// The library loaded with dlopen into a process that has none of its libraries yet, as a host that
// links none of them loads it: every library it needs comes in with it, and their thread-local
// storage fits the room the loader keeps for libraries loaded late.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <string>

TEST(LibraryLoad, LoadsIntoAProcessThatHasNoneOfItsLibrariesYet) {
  // None of the libraries is in the process before.
  EXPECT_EQ(dlopen("libFND32U.so.0", RTLD_NOW | RTLD_NOLOAD), nullptr);
  void* library = dlopen(ORVAN_LIBRARY, RTLD_NOW | RTLD_LOCAL);
  const char* why = library == nullptr ? dlerror() : nullptr;
  ASSERT_NE(library, nullptr) << (why != nullptr ? why : "");
  EXPECT_NE(dlsym(library, "InitOrvan"), nullptr);
  EXPECT_NE(dlsym(library, "VGetOrvanServiceProvider"), nullptr);
  EXPECT_NE(dlsym(library, "ReleaseOrvan"), nullptr);
  void* runtime = dlopen("libFND32U.so.0", RTLD_NOW | RTLD_NOLOAD);
  EXPECT_NE(runtime, nullptr);  // came in with the library
  if (runtime != nullptr) dlclose(runtime);
  dlclose(library);
}

/*
 * Tests V_Error as an ordered list of key and text messages, the active error handler that
 * V_ErrorHandlerCookie switches for one thread, and the exceptions and report functions that carry
 * errors out of a throw. Small helpers build expected entries field by field so that whole entries
 * can be compared, and Displays reduces a list to its text where order is what counts. The handler
 * tests rely on scope: a cookie installs its handler when constructed and brings back the previous
 * one when it ends. Where debug output is checked, a V_DebugOutputCapture is created before the
 * calls that write it.
 */
#include "fnd/VError.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

#include "kernel/VKernel.h"

namespace {

using Kind = V_ErrorEntry::Kind;

// Fields not set here keep their defaults. Since the tests compare whole entries, a key message
// whose code or text had been filled in would be expected to differ from this one.
V_ErrorEntry KeyEntry(const wchar_t* key, std::vector<V_LStringW> params, bool detail = false) {
  V_ErrorEntry e;
  e.kind = Kind::Key;
  e.key = key;
  e.params = std::move(params);
  e.detail = detail;
  return e;
}

V_ErrorEntry TextEntry(const wchar_t* text, int code = 0, bool detail = false) {
  V_ErrorEntry e;
  e.kind = Kind::Text;
  e.text = text;
  e.code = code;
  e.detail = detail;
  return e;
}

std::vector<V_LStringW> Displays(const V_Error& error) {
  std::vector<V_LStringW> out;
  for (const auto& e : error.Entries()) out.push_back(e.Display());
  return out;
}

}  // namespace

TEST(VError, EntriesEnumerateWithAllTheirParts) {
  V_Error error;
  EXPECT_TRUE(error.IsEmpty());
  error.AddTailErrKey(L"K0");
  error.AddTailErrKey(L"APF_ERR_MISSING_XVALUE", L"s_conname");
  error.AddTailErrKey(L"K2", L"a", L"b");
  error.AddTailErrKey(L"K3", L"a", L"b", L"c");
  error.AddTailError(L"plain text", 7);
  error.AddTailDetailError(L"detail text", 3);
  const std::vector<V_ErrorEntry> expected = {
      KeyEntry(L"K0", {}),           KeyEntry(L"APF_ERR_MISSING_XVALUE", {L"s_conname"}),
      KeyEntry(L"K2", {L"a", L"b"}), KeyEntry(L"K3", {L"a", L"b", L"c"}),
      TextEntry(L"plain text", 7),   TextEntry(L"detail text", 3, true),
  };
  ASSERT_EQ(error.GetCount(), expected.size());
  EXPECT_EQ(error.Entries(), expected);
  EXPECT_EQ(error.GetEntry(1).key, L"APF_ERR_MISSING_XVALUE");
  EXPECT_EQ(error.GetEntry(1).params.at(0), L"s_conname");
  // Valid indices are 0 to 5 for the six entries; the first one past the end throws instead of
  // returning an empty entry.
  EXPECT_THROW(error.GetEntry(6), std::out_of_range);
  EXPECT_EQ(Displays(error), (std::vector<V_LStringW>{L"K0", L"APF_ERR_MISSING_XVALUE(s_conname)", L"K2(a, b)",
                                                      L"K3(a, b, c)", L"plain text", L"detail text"}));
  // Entries are joined by line feeds with none after the last, so an error without entries gives
  // an empty text.
  EXPECT_EQ(error.ToText(), L"K0\nAPF_ERR_MISSING_XVALUE(s_conname)\nK2(a, b)\nK3(a, b, c)\nplain text\ndetail text");
  error.RemoveAll();
  EXPECT_TRUE(error.IsEmpty());
  EXPECT_EQ(error.ToText(), L"");
}

TEST(VError, AddHeadErrorPutsEntriesFirst) {
  V_Error error;
  error.AddTailError(L"b");
  error.AddHeadError(L"a", 2);
  error.AddTailError(L"c");
  EXPECT_EQ(Displays(error), (std::vector<V_LStringW>{L"a", L"b", L"c"}));
  EXPECT_EQ(error.GetEntry(0).code, 2);
  EXPECT_FALSE(error.GetEntry(0).detail);

  V_Error other;
  other.AddTailError(L"x");
  other.AddTailErrKey(L"Y", L"1");
  // The inserted block keeps its own order. Putting x and then Y(1) at the head one at a time
  // would turn them round.
  error.AddHeadError(other);  // in other's order, before the rest
  EXPECT_EQ(Displays(error), (std::vector<V_LStringW>{L"x", L"Y(1)", L"a", L"b", L"c"}));
  EXPECT_EQ(other.GetCount(), 2u);

  // The source grows while it is being copied, so a walk over the live list could keep meeting
  // entries it had just added. Five entries must become exactly ten, with the old first entry x
  // now at index 5.
  error.AddHeadError(error);  // of itself: doubles without looping
  EXPECT_EQ(error.GetCount(), 10u);
  EXPECT_EQ(error.GetEntry(5).Display(), L"x");
}

TEST(VError, AddTailDetailErrorOfAnotherAndOfItself) {
  V_Error other;
  other.AddTailErrKey(L"KEY", L"p");
  other.AddTailError(L"plain", 4);
  other.AddTailDetailError(L"deep");

  V_Error error;
  error.AddTailError(L"own");
  error.AddTailDetailError(other);  // appended as they are, flags included
  const std::vector<V_ErrorEntry> expected = {TextEntry(L"own"), KeyEntry(L"KEY", {L"p"}), TextEntry(L"plain", 4),
                                              TextEntry(L"deep", 0, true)};
  EXPECT_EQ(error.Entries(), expected);

  // The same concern at the tail: the four entries are repeated once, so index 4 matches index 0
  // and so on up to 7 and 3, with codes and detail flags unchanged.
  error.AddTailDetailError(error);  // of itself: exactly one copy more
  ASSERT_EQ(error.GetCount(), 8u);
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(error.GetEntry(i + 4), expected[i]);
}

TEST(VError, HandleErrorsCountsAndCallsTheHookUnlessCollecting) {
  V_Error error;
  int calls = 0;
  size_t seenCount = 0;
  // The hook writes to locals by reference, so these must live as long as the error can call it.
  // It receives the error with its entries still in place, which seenCount records.
  error.SetHandlerHook([&](const V_Error& e) {
    ++calls;
    seenCount = e.GetCount();
  });
  error.AddTailError(L"one");
  error.HandleErrors();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(seenCount, 1u);
  EXPECT_EQ(error.GetHandleCount(), 1);
  EXPECT_EQ(error.GetCount(), 1u);  // entries are kept

  V_Error& same = error.MitSammelModus();
  EXPECT_EQ(&same, &error);
  EXPECT_TRUE(error.IsSammelModus());
  error.HandleErrors();
  error.HandleErrors();
  EXPECT_EQ(calls, 1);  // collect mode: counted, not handed on
  // One call before collect mode and two during it make 3, while the hook has run only once. The
  // count goes up whether or not the hook is called, and also when no hook is set, as noHook shows
  // below.
  EXPECT_EQ(error.GetHandleCount(), 3);

  error.SetSammelModus(false);
  error.HandleErrors();
  EXPECT_EQ(calls, 2);

  V_Error noHook;
  noHook.HandleErrors();
  EXPECT_EQ(noHook.GetHandleCount(), 1);
}

TEST(VError, CopyIsDeep) {
  V_Error a;
  a.AddTailErrKey(L"K", L"1");
  a.MitSammelModus();
  // The copy takes over the collect mode together with the entries. From then on the lists are
  // separate: adding to b leaves a at one entry, and clearing b leaves the two in c.
  V_Error b = a;
  b.AddTailError(L"only in b");
  EXPECT_EQ(a.GetCount(), 1u);
  EXPECT_EQ(b.GetCount(), 2u);
  EXPECT_TRUE(b.IsSammelModus());
  V_Error c;
  c = b;
  b.RemoveAll();
  EXPECT_EQ(c.GetCount(), 2u);
  EXPECT_EQ(c.GetEntry(0), KeyEntry(L"K", {L"1"}));
}

TEST(VError, MaxEntriesDropsTheOldest) {
  V_Error error;
  error.SetMaxEntries(3);
  for (int i = 0; i < 5; ++i) error.AddTailError(MakeString(i));
  // The limit of 3 holds after each addition: adding 3 pushes out 0, and adding 4 pushes out 1.
  EXPECT_EQ(Displays(error), (std::vector<V_LStringW>{L"2", L"3", L"4"}));
  V_Error many;
  for (int i = 0; i < 4; ++i) many.AddTailError(L"m" + MakeString(i));
  // The limit also applies when a whole error is appended. Four new entries do not fit into three
  // places, so the old ones go first and then m0 as well.
  error.AddTailDetailError(many);
  EXPECT_EQ(Displays(error), (std::vector<V_LStringW>{L"m1", L"m2", L"m3"}));
  // Zero means no limit, so the 3 entries present and the 10 new ones all stay.
  error.SetMaxEntries(0);
  for (int i = 0; i < 10; ++i) error.AddTailErrKey(L"K");
  EXPECT_EQ(error.GetCount(), 13u);
}

TEST(VError, EchoCopiesEntriesToTheDebugOutput) {
  V_DebugOutputCapture capture;
  V_Error error;
  error.AddTailError(L"silent");
  // Echoing starts with the entries added from here on; the one already stored is not written
  // afterwards. Each echoed entry ends with a line feed.
  error.SetEchoToDebugOutput(true);
  error.AddTailErrKey(L"KEY", L"p");
  error.AddTailError(L"loud");
  EXPECT_EQ(capture.Joined(), L"KEY(p)\nloud\n");
}

// --- the active error handler ---------------------------------------------

TEST(ErrorHandlerCookie, ActiveHandlerIsNeverNull) {
  V_Error* fallback = VGetActiveErrorHandler();
  ASSERT_NE(fallback, nullptr);
  EXPECT_EQ(VGetActiveErrorHandler(), fallback);  // the same default each time
  {
    V_ErrorHandlerCookie none(nullptr);  // a null cookie leaves the handler as is
    EXPECT_EQ(VGetActiveErrorHandler(), fallback);
  }
  EXPECT_EQ(VGetActiveErrorHandler(), fallback);
}

TEST(ErrorHandlerCookie, NestedCookiesRestoreThePreviousHandler) {
  V_Error* fallback = VGetActiveErrorHandler();
  V_Error outer, inner;
  {
    V_ErrorHandlerCookie c1(&outer);
    EXPECT_EQ(VGetActiveErrorHandler(), &outer);
    {
      V_ErrorHandlerCookie c2(&inner);
      EXPECT_EQ(VGetActiveErrorHandler(), &inner);
      {
        // A null cookie must be neutral at its end as well as at its start. If it restored
        // anything but the current handler, inner would be lost while c2 is still in scope.
        V_ErrorHandlerCookie none(nullptr);
        EXPECT_EQ(VGetActiveErrorHandler(), &inner);
      }
      EXPECT_EQ(VGetActiveErrorHandler(), &inner);
      {
        // Restoring has to follow the nesting and not the address. When this second registration
        // of outer ends, inner must come back, and the first registration must stay in force for
        // the enclosing scope.
        V_ErrorHandlerCookie again(&outer);  // the same error twice on the stack
        EXPECT_EQ(VGetActiveErrorHandler(), &outer);
      }
      EXPECT_EQ(VGetActiveErrorHandler(), &inner);
    }
    EXPECT_EQ(VGetActiveErrorHandler(), &outer);
  }
  EXPECT_EQ(VGetActiveErrorHandler(), fallback);
}

TEST(ErrorHandlerCookie, CookiesArePerThread) {
  V_Error* mainDefault = VGetActiveErrorHandler();
  V_Error mine;
  V_ErrorHandlerCookie cookie(&mine);
  V_Error theirs;
  V_Error* seenByOther = nullptr;
  V_Error* seenInsideOther = nullptr;
  // The new thread starts without any cookie and so sees its own default first. The pointers it
  // stores are read only after join, which orders its writes before the checks, and they are
  // compared but not dereferenced.
  std::thread other([&] {
    seenByOther = VGetActiveErrorHandler();
    V_ErrorHandlerCookie c(&theirs);
    seenInsideOther = VGetActiveErrorHandler();
  });
  other.join();
  ASSERT_NE(seenByOther, nullptr);
  EXPECT_NE(seenByOther, &mine);        // this thread's cookie is not seen there
  EXPECT_NE(seenByOther, mainDefault);  // and each thread has a default of its own
  EXPECT_EQ(seenInsideOther, &theirs);
  EXPECT_EQ(VGetActiveErrorHandler(), &mine);  // the other thread's cookie never showed here
}

TEST(ErrorHandlerCookie, DefaultHandlerKeepsTheLastHundredAndEchoes) {
  V_Error* fallback = VGetActiveErrorHandler();
  // The default handler lives on between tests on this thread, so entries left by earlier ones
  // would spoil the counts. It is cleared here and again at the end.
  fallback->RemoveAll();
  V_DebugOutputCapture capture;
  for (int i = 0; i < 150; ++i) fallback->AddTailError(L"e" + MakeString(i));
  EXPECT_EQ(fallback->GetCount(), 100u);
  // Of e0 to e149 the oldest 50 are dropped, so the list begins at e50. The echo happens on adding
  // and is not subject to the limit, so the capture still holds all 150.
  EXPECT_EQ(fallback->GetEntry(0).text, L"e50");
  EXPECT_EQ(capture.Texts().size(), 150u);
  EXPECT_EQ(capture.Texts().back(), L"e149\n");
  fallback->RemoveAll();
}

// --- exceptions -------------------------------------------------------------

TEST(Exceptions, InfoExceptionKeepsFileLineAndACopyOfTheError) {
  V_Error error;
  error.AddTailErrKey(L"GLAS_ERR", L"7");
  V_InfoException ex("GlasBO.cpp", 123, error);
  // Added after the exception was built, so it would show up in GetError if the exception only
  // referred to the caller's error.
  error.AddTailError(L"added later");
  EXPECT_STREQ(ex.GetSourceFile(), "GlasBO.cpp");
  EXPECT_EQ(ex.GetLine(), 123);
  ASSERT_EQ(ex.GetError().GetCount(), 1u);  // a copy, not a reference
  EXPECT_EQ(ex.GetError().GetEntry(0), KeyEntry(L"GLAS_ERR", {L"7"}));
  const std::string what = ex.what();
  EXPECT_NE(what.find("GlasBO.cpp"), std::string::npos);
  EXPECT_NE(what.find("123"), std::string::npos);
  EXPECT_NE(what.find("GLAS_ERR"), std::string::npos);
  // Caught as the system's exception and as a standard one.
  try {
    // A null source file is accepted and read back as an empty string, as the last check shows.
    throw V_InfoException(nullptr, 0, V_Error());
  } catch (const V_Exception& e) {
    EXPECT_NE(std::string(e.what()).find("V_InfoException"), std::string::npos);
  }
  EXPECT_STREQ(V_InfoException(nullptr, 1, V_Error()).GetSourceFile(), "");
}

TEST(Exceptions, ReportInfoExceptionAppendsItsEntriesAndWhere) {
  V_Error thrown;
  thrown.AddTailErrKey(L"GLAS_ERR_WIDTH", L"GLA_KURZBEZ", L"20");
  thrown.AddTailError(L"context", 5);
  V_Error caller;
  caller.AddTailError(L"before");
  V_DebugOutputCapture capture;
  try {
    throw V_InfoException("Thrower.cpp", 10, thrown);
  } catch (const V_InfoException& e) {
    FND_ReportInfoException(caller, e, "Catcher.cpp", 20);
  }
  // One entry of the caller, two from the exception and one added by the report make 4. The
  // caller's own entry stays first, and the last is a detail text naming both the place of the
  // throw and the place of the catch.
  ASSERT_EQ(caller.GetCount(), 4u);
  EXPECT_EQ(caller.GetEntry(0), TextEntry(L"before"));
  EXPECT_EQ(caller.GetEntry(1), KeyEntry(L"GLAS_ERR_WIDTH", {L"GLA_KURZBEZ", L"20"}));
  EXPECT_EQ(caller.GetEntry(2), TextEntry(L"context", 5));
  const V_ErrorEntry& where = caller.GetEntry(3);
  EXPECT_TRUE(where.detail);
  EXPECT_EQ(where.kind, Kind::Text);
  for (const wchar_t* part : {L"Thrower.cpp", L"10", L"Catcher.cpp", L"20"}) {
    EXPECT_NE(where.text.Find(part), -1) << part;
  }
  // The report writes to the debug output once, not once per entry, and ends that text with a line
  // feed.
  ASSERT_EQ(capture.Texts().size(), 1u);
  EXPECT_NE(capture.Joined().find(L"Catcher.cpp"), std::wstring::npos);
  EXPECT_EQ(capture.Joined().back(), L'\n');
}

TEST(Exceptions, ReportUncaughtExceptionInsideCatchBlocks) {
  struct Case {
    const char* name;
    // A lambda without captures converts to a plain function pointer, so the table can hold the
    // throwing code next to the message it should lead to.
    void (*thrower)();
    const wchar_t* message;  // expected in the "where" entry
  };
  const Case cases[] = {
      {"runtime_error", [] { throw std::runtime_error("disk full"); }, L"disk full"},
      {"int", [] { throw 42; }, L"unknown exception"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    V_Error error;
    V_DebugOutputCapture capture;
    try {
      c.thrower();
    } catch (...) {
      // The exception is not passed in, so the function has to look up the one being handled,
      // which works only while the catch block is running. The int has no message to quote and is
      // reported as an unknown exception.
      FND_ReportUncaughtException(error, L"Exception in OrvanServiceProvider", "Provider.cpp", 300);
    }
    ASSERT_EQ(error.GetCount(), 2u);
    EXPECT_EQ(error.GetEntry(0), TextEntry(L"Exception in OrvanServiceProvider", 0, true));
    const V_ErrorEntry& where = error.GetEntry(1);
    EXPECT_TRUE(where.detail);
    EXPECT_NE(where.text.Find(L"Provider.cpp"), -1);
    EXPECT_NE(where.text.Find(L"300"), -1);
    EXPECT_NE(where.text.Find(c.message), -1);
    ASSERT_EQ(capture.Texts().size(), 1u);
    EXPECT_NE(capture.Joined().find(c.message), std::wstring::npos);
  }
  // Outside a catch block there is no exception to name, and nothing breaks.
  V_Error error;
  // There are still two entries, and the null file name is accepted. The second entry must not say
  // "unknown", which keeps the case of no exception apart from that of an exception whose type is
  // not recognised.
  FND_ReportUncaughtException(error, L"no exception", nullptr, 1);
  ASSERT_EQ(error.GetCount(), 2u);
  EXPECT_EQ(error.GetEntry(1).text.Find(L"unknown"), -1);
}

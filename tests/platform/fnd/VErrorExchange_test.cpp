/*
 * Checks that a V_Error survives the trip into an exchange item and back, and how the reading side
 * treats input it can only partly use. The expected form is written as JSON and parsed by
 * V_ExchangeText, so the first test compares two trees built in different ways before it reads one
 * of them back. The second test feeds hand-written JSON to FromExchangeItem and checks both the
 * result and the entries that remain.
 */
#include <gtest/gtest.h>

#include "fnd/VError.h"
#include "fnd/VExchange.h"
#include "fnd/VExchangeText.h"

namespace {

TEST(ErrorExchangeForm, WritesOneMessagePerEntryAndReadsThemBack) {
  V_Error error;
  error.AddTailError(L"Service failed", 7);
  error.AddTailErrKey(L"APF_ERR_MISSING_XVALUE", L"ekpreis");
  error.AddTailDetailError(L"detail");
  V_ExchangeItemSequence item(L"error");
  error.ToExchangeItem(item);

  V_Error parseError;
  std::unique_ptr<V_ExchangeItem> expected(V_ExchangeText::Parse(
      R"({"error": [)"
      R"({"message": {"kind": "text", "text": "Service failed", "code": 7, "detail": false}},)"
      R"({"message": {"kind": "key", "key": "APF_ERR_MISSING_XVALUE", "param": "ekpreis", "detail": false}},)"
      R"({"message": {"kind": "text", "text": "detail", "code": 0, "detail": true}}]})",
      parseError));
  ASSERT_NE(expected, nullptr) << parseError.ToText().ToUtf8();
  EXPECT_TRUE(item.Equals(*expected));

  V_Error back;
  EXPECT_TRUE(back.FromExchangeItem(item));
  EXPECT_EQ(back.Entries(), error.Entries());
}

TEST(ErrorExchangeForm, SkipsWhatIsNoMessageAndKeepsTheRest) {
  V_Error parseError;
  std::unique_ptr<V_ExchangeItem> item(V_ExchangeText::Parse(
      R"({"error": [{"n": 1}, {"message": {"kind": "other"}}, {"message": {"text": "no kind"}},)"
      R"({"message": {"kind": "key", "key": "K", "param": "1", "param": "2", "param": "3", "param": "4"}},)"
      R"({"message": {"kind": "text"}}]})",
      parseError));
  ASSERT_NE(item, nullptr) << parseError.ToText().ToUtf8();
  V_Error back;
  EXPECT_FALSE(back.FromExchangeItem(*item));
  // Only the last two of the five elements carry a known kind, so two entries are read although
  // the call returns false.
  ASSERT_EQ(back.GetCount(), 2u);
  EXPECT_EQ(back.GetEntry(0).Display(), V_LStringW(L"K(1, 2, 3)"));
  EXPECT_EQ(back.GetEntry(1).kind, V_ErrorEntry::Kind::Text);
  EXPECT_EQ(back.GetEntry(1).text, V_LStringW(L""));

  // An item of the wrong shape is refused without clearing the two entries read before.
  V_ExchangeItemClass notASequence(L"error");
  EXPECT_FALSE(back.FromExchangeItem(notASequence));
  EXPECT_EQ(back.GetCount(), 2u);
}

}  // namespace

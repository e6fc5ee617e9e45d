/*
 * Converts kids to and from decimal text and hands out new ones from process-wide state behind one
 * mutex. GetNewKid counts through a block drawn from the installed source, and falls back to
 * clock-built kids when there is no source or it delivers no usable block. Kids given out of the
 * current block form the run [first, next), which CloseHandedOut moves into a merged range map
 * before a new block or a withdrawal moves the run on. IsOutstanding therefore consults both
 * places, and NoteStored cuts single kids out.
 */
#include "fnd/VId.h"

#include <chrono>
#include <iterator>
#include <map>
#include <mutex>
#include <random>

namespace {

constexpr std::int64_t kAllEntries = -1;
constexpr std::int64_t kIgnoreEntry = -2;
constexpr std::int64_t kNoEntry = -3;

constexpr std::size_t kMaxOutstandingRanges = 65536;

// 2024-01-01T00:00:00Z in milliseconds since the Unix epoch.
constexpr std::int64_t kClockEpochMs = 1704067200000LL;

struct FactoryState {
  std::mutex mutex;
  V_KidFactory::BlockSource source;
  std::int64_t blockSize = 64;
  std::int64_t first = 0;  // first kid of the current block not yet in `handedOut`
  std::int64_t next = 0;   // next kid of the current block
  std::int64_t end = 0;    // one past the block
  // Kids handed out from blocks and not noted as stored: first -> one past, merged. The lowest
  // ranges are forgotten beyond kMaxOutstandingRanges (such a kid, if taken, is then refused).
  std::map<std::int64_t, std::int64_t> handedOut;
  std::int64_t lastMs = -1;
  std::int64_t sequence = 0;
  std::int64_t node = -1;
};

FactoryState& State() {
  static FactoryState state;
  return state;
}

std::int64_t ClockKid(FactoryState& s) {
  if (s.node < 0) {
    std::random_device rd;
    s.node = static_cast<std::int64_t>(rd() & 0x3FF);
  }
  std::int64_t ms =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
          .count() -
      kClockEpochMs;
  if (ms < 0) ms = 0;
  if (ms < s.lastMs) ms = s.lastMs;  // the clock went back: stay on the last millisecond
  if (ms == s.lastMs) {
    if (++s.sequence > 0xFFF) {  // sequence exhausted: borrow the next millisecond
      ++ms;
      s.sequence = 0;
    }
  } else {
    s.sequence = 0;
  }
  s.lastMs = ms;
  // The 41, 10 and 12 bits fill 63, so the sign bit stays clear. With ms 1, node 5 and sequence 0
  // the kid is 4194304 + 20480 = 4214784. A result of 0 would be the invalid kid, hence the 1
  // below.
  const std::int64_t kid = ((ms & ((1LL << 41) - 1)) << 22) | (s.node << 12) | s.sequence;
  return kid == 0 ? 1 : kid;
}

// Moves the handed-out part of the current block, [first, next), into the handed-out ranges.
void CloseHandedOut(FactoryState& s) {
  if (s.first >= s.next) return;
  auto& ranges = s.handedOut;
  std::int64_t from = s.first;
  std::int64_t to = s.next;
  // Only the range starting at or before `from` can reach it from below. With [1, 65) stored and a
  // run [65, 129), the ends touch, so the two become [1, 129) and consecutive blocks cost one
  // entry.
  auto after = ranges.upper_bound(from);
  if (after != ranges.begin()) {
    auto before = std::prev(after);
    if (before->second >= from) {  // touches or overlaps the range before
      from = before->first;
      if (before->second > to) to = before->second;
      ranges.erase(before);
    }
  }
  after = ranges.lower_bound(from);
  while (after != ranges.end() && after->first <= to) {
    if (after->second > to) to = after->second;
    after = ranges.erase(after);
  }
  ranges.emplace(from, to);
  s.first = s.next;
  while (ranges.size() > kMaxOutstandingRanges) ranges.erase(ranges.begin());
}

}  // namespace

V_LStringW V_ID::ToString() const { return V_LStringW(std::to_wstring(m_value)); }

bool V_ID::FromString(const V_LStringW& text) {
  const std::wstring_view s = text.view();
  if (s.empty() || s.size() > 20) return false;
  size_t i = 0;
  bool negative = false;
  if (s[0] == L'-' || s[0] == L'+') {
    negative = s[0] == L'-';
    i = 1;
    if (s.size() == 1) return false;
  }
  unsigned long long v = 0;
  for (; i < s.size(); ++i) {
    if (s[i] < L'0' || s[i] > L'9') return false;
    const unsigned long long digit = static_cast<unsigned long long>(s[i] - L'0');
    // Tests before multiplying, so v never exceeds 2^63. At v = 922337203685477580 a digit 8 still
    // passes and gives exactly 2^63, while 9 is refused; the check after the loop then allows 2^63
    // only with a minus sign.
    if (v > (9223372036854775808ULL - digit) / 10) return false;
    v = v * 10 + digit;
  }
  if (!negative && v > 9223372036854775807ULL) return false;
  // Negating in unsigned arithmetic keeps the lowest value, -2^63, free of signed overflow.
  m_value = negative ? static_cast<std::int64_t>(0 - v) : static_cast<std::int64_t>(v);
  return true;
}

V_ID V_KidFactory::GetNewKid() {
  FactoryState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  if (s.source) {
    if (s.next >= s.end) {
      CloseHandedOut(s);
      std::int64_t first = 0;
      // The bound on `first` keeps first + blockSize from overflowing. After a failure the block
      // stays empty, so the next call asks the source again.
      if (s.source(s.blockSize, first) && first > 0 && first <= INT64_MAX - s.blockSize) {
        s.first = s.next = first;
        s.end = first + s.blockSize;
      } else {
        s.first = s.next = s.end = 0;
      }
    }
    if (s.next < s.end) return V_ID(s.next++);
  }
  return V_ID(ClockKid(s));
}

V_ID V_KidFactory::GetKidAlleEintraege() { return V_ID(kAllEntries); }
V_ID V_KidFactory::GetKidIgnoreEintrag() { return V_ID(kIgnoreEntry); }
V_ID V_KidFactory::GetKidNeinEintrag() { return V_ID(kNoEntry); }
V_ID V_KidFactory::GetKidKeinenEintrag() { return V_ID(kNoEntry); }

bool V_KidFactory::IsReservedKid(const V_ID& kid) {
  const std::int64_t v = kid.GetValue();
  return v == kAllEntries || v == kIgnoreEntry || v == kNoEntry;
}

void V_KidFactory::SetBlockSource(BlockSource source, std::int64_t blockSize) {
  FactoryState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.source = std::move(source);
  s.blockSize = blockSize > 0 ? blockSize : 64;
  s.first = s.next = s.end = 0;
  s.handedOut.clear();  // kids of another source (another database) say nothing about the new one
}

bool V_KidFactory::IsOutstanding(const V_ID& kid) {
  FactoryState& s = State();
  const std::int64_t v = kid.GetValue();
  std::lock_guard<std::mutex> lock(s.mutex);
  if (v >= s.first && v < s.next) return true;
  auto after = s.handedOut.upper_bound(v);
  return after != s.handedOut.begin() && v < std::prev(after)->second;
}

void V_KidFactory::NoteStored(const V_ID& kid) {
  FactoryState& s = State();
  const std::int64_t v = kid.GetValue();
  std::lock_guard<std::mutex> lock(s.mutex);
  // The map lacks the current run, so it is moved there first; the rest of the block stays
  // available. Noting 12 in [10, 20) then leaves [10, 12) and [13, 20).
  if (v >= s.first && v < s.next) CloseHandedOut(s);
  auto after = s.handedOut.upper_bound(v);
  if (after == s.handedOut.begin()) return;
  auto range = std::prev(after);
  const std::int64_t from = range->first;
  const std::int64_t to = range->second;
  if (v >= to) return;
  s.handedOut.erase(range);
  if (from < v) s.handedOut.emplace(from, v);
  if (v + 1 < to) s.handedOut.emplace(v + 1, to);
}

void V_KidFactory::Withdraw(const V_ID& kid) {
  FactoryState& s = State();
  const std::int64_t v = kid.GetValue();
  std::lock_guard<std::mutex> lock(s.mutex);
  // Kids below `next` were already passed and need no skipping. Otherwise the unused kids from
  // `next` up to v are given up with it, and are not recorded as handed out.
  if (v < s.next || v >= s.end) return;
  CloseHandedOut(s);
  s.first = s.next = v + 1;
}

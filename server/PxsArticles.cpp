/*
 * Answers article requests from a set of articles read from a text file, and turns requests into
 * readable records. Load fills m_articles by key; Answer checks a request's envelope, then its
 * archived body, then looks up the article, whose own fields decide whether the client gets a
 * normal reply, a failure, silence or a dropped connection. Answer reads the map without a lock
 * while V_XfrServer runs its handler on a thread per connection, so loading must be finished
 * before serving starts. Record does not depend on the loaded articles and also describes requests
 * that Answer refuses.
 */
#include "server/PxsArticles.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "fnd/VArchive.h"
#include "fnd/VExchangeText.h"

namespace {

const wchar_t* const kService = L"$PXS_FILL_BASISARTIKEL_FT_STANDARD";

// n must lie between 1 and 31; with 0 the left shift would be by 32, which is undefined.
std::uint32_t Rotr(std::uint32_t x, int n) { return (x >> n) | (x << (32 - n)); }

std::vector<std::uint8_t> Archived(const V_ExchangeItem& item) {
  V_Archive archive(item.GetArchiveSize());
  item.StoreToArchive(archive);
  return archive.Bytes();
}

// A reply with "okfail" false and one text message in "error".
V_XfrAnswer Failure(const V_LStringW& text) {
  V_ExchangeItemClass reply(L"reply");
  reply.AddValue(L"okfail", X_Bool(false));
  V_Error error;
  error.AddTailError(text, 0);
  auto* item = new V_ExchangeItemSequence(L"error");
  error.ToExchangeItem(*item);
  reply.AddItem(item);
  // The kind stays Reply and the delay 0, so a refusal reaches the client at once as an ordinary
  // reply.
  V_XfrAnswer answer;
  answer.body = Archived(reply);
  return answer;
}

}  // namespace

std::string PxsSha256Hex(const std::string& bytes) {
  static const std::uint32_t k[64] = {
      0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5, 0xd807aa98,
      0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174, 0xe49b69c1, 0xefbe4786,
      0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da, 0x983e5152, 0xa831c66d, 0xb00327c8,
      0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967, 0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13,
      0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85, 0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819,
      0xd6990624, 0xf40e3585, 0x106aa070, 0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a,
      0x5b9cca4f, 0x682e6ff3, 0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7,
      0xc67178f2};
  std::uint32_t h[8] = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a, 0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
  std::string m = bytes;
  // The bit count is taken from the input, not from m, which grows by the padding.
  const std::uint64_t bits = static_cast<std::uint64_t>(bytes.size()) * 8;
  // Padding fills up to 56 bytes modulo 64 and leaves 8 for the length. 3 bytes become 64, one
  // block; 56 bytes become 57 with the marker, so zeros run to 120 and the total is 128, two
  // blocks.
  m.push_back(static_cast<char>(0x80));
  while (m.size() % 64 != 56) m.push_back(0);
  for (int i = 7; i >= 0; --i) m.push_back(static_cast<char>((bits >> (8 * i)) & 0xFF));
  for (std::size_t block = 0; block < m.size(); block += 64) {
    std::uint32_t w[64];
    for (int i = 0; i < 16; ++i) {
      // Read as unsigned char, since a signed char of 0x80 or more would spread its sign bit over
      // the word.
      const auto* p = reinterpret_cast<const unsigned char*>(m.data() + block + 4 * i);
      w[i] = (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
    }
    for (int i = 16; i < 64; ++i) {
      const std::uint32_t s0 = Rotr(w[i - 15], 7) ^ Rotr(w[i - 15], 18) ^ (w[i - 15] >> 3);
      const std::uint32_t s1 = Rotr(w[i - 2], 17) ^ Rotr(w[i - 2], 19) ^ (w[i - 2] >> 10);
      w[i] = w[i - 16] + s0 + w[i - 7] + s1;
    }
    std::uint32_t a = h[0], b = h[1], c = h[2], d = h[3], e = h[4], f = h[5], g = h[6], hh = h[7];
    for (int i = 0; i < 64; ++i) {
      const std::uint32_t t1 = hh + (Rotr(e, 6) ^ Rotr(e, 11) ^ Rotr(e, 25)) + ((e & f) ^ (~e & g)) + k[i] + w[i];
      const std::uint32_t t2 = (Rotr(a, 2) ^ Rotr(a, 13) ^ Rotr(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
      // The shift runs from the last variable to the first, so each takes its neighbour's old
      // value; t1 and t2 were computed before any of them changed.
      hh = g;
      g = f;
      f = e;
      e = d + t1;
      d = c;
      c = b;
      b = a;
      a = t1 + t2;
    }
    h[0] += a, h[1] += b, h[2] += c, h[3] += d, h[4] += e, h[5] += f, h[6] += g, h[7] += hh;
  }
  std::string hex;
  char digits[9];
  for (std::uint32_t v : h) {
    // Leading zeros are kept, so the result is always 64 digits; the ninth byte of the buffer
    // holds the terminator.
    std::snprintf(digits, sizeof digits, "%08x", v);
    hex += digits;
  }
  return hex;
}

bool PxsArticles::Load(const std::string& path, V_Error& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error.AddTailError(V_LStringW::FromUtf8("cannot read the article file " + path), 0);
    return false;
  }
  std::stringstream text;
  text << in.rdbuf();
  // The parsed tree is deleted when Load returns, which is why the map stores clones of the
  // articles.
  std::unique_ptr<V_ExchangeItemClass> root(V_ExchangeText::ParseItemClass(text.str(), error));
  if (root == nullptr) return false;
  const V_ExchangeItemSequence* list = root->GetItemSequence(L"articles");
  if (list == nullptr) {
    error.AddTailError(L"the article file holds no sequence \"articles\"", 0);
    return false;
  }
  for (int i = 0; i < list->GetCount(); ++i) {
    const V_ExchangeItemClass* article = list->GetItemClassByIdx(i);
    const V_ExchangeValue* key = article != nullptr ? article->GetItemValue(L"key") : nullptr;
    // Articles are stored as the loop goes, so when one lacks its key, those before it are already
    // in the map although Load answers false. The index in the message counts from 0.
    if (key == nullptr || key->GetDataType() != AT_String) {
      error.AddTailError(V_LStringW::FromUtf8("article " + std::to_string(i) + " has no String \"key\""), 0);
      return false;
    }
    // A key that occurs again replaces the earlier article, including one from a previous Load.
    m_articles[key->GetStringValue().c_str()] =
        std::shared_ptr<const V_ExchangeItemClass>(static_cast<V_ExchangeItemClass*>(article->Clone()));
  }
  return true;
}

V_XfrAnswer PxsArticles::Answer(const V_XfrRequest& request) const {
  const V_XfrEnvelope& e = request.envelope;
  if (e.sender != V_LStringW(L"orvan")) return Failure(L"pxssrv: unknown sender");
  if (e.target != V_LStringW(L"artvw")) return Failure(L"pxssrv: unknown target");
  if (e.service != V_LStringW(kService)) return Failure(L"pxssrv: unknown service");
  if (e.numbers[0] != 2 || e.numbers[1] != 0 || e.numbers[2] != 0 || e.numbers[3] != 4)
    return Failure(L"pxssrv: unexpected envelope numbers");
  std::unique_ptr<V_ExchangeItem> body;
  // The body comes from the client and may be no archive at all; the exception becomes a failure
  // reply here instead of leaving the handler.
  try {
    body.reset(V_ExchangeItem::CreateFromArchive(request.body.data(), request.body.size()));
  } catch (const V_ExchangeArchiveError&) {
    return Failure(L"pxssrv: the request body is no exchange item archive");
  }
  const V_ExchangeItemClass* params = body->GetExchangeItemClass();
  if (params == nullptr || params->GetName() != V_LStringW(L"params")) return Failure(L"pxssrv: no item class \"params\"");
  const V_ExchangeValue* service = params->GetItemValue(L"service");
  // The service stands in the envelope and again in the params; the envelope's was compared with
  // kService above, so this makes the two agree.
  if (service == nullptr || service->GetStringValue() != V_LStringW(kService))
    return Failure(L"pxssrv: \"service\" of the params differs from the envelope");
  const V_ExchangeValue* key = params->GetItemValue(L"key");
  if (key == nullptr || key->GetDataType() != AT_String) return Failure(L"pxssrv: no String \"key\"");
  const auto found = m_articles.find(key->GetStringValue().c_str());
  if (found == m_articles.end()) return Failure(V_LStringW(L"pxssrv: article not found: ") + key->GetStringValue());
  const V_ExchangeItemClass& article = *found->second;

  const V_ExchangeValue* answerValue = article.GetItemValue(L"answer");
  // An article without "answer" behaves as "ok".
  const std::wstring answer = answerValue != nullptr ? answerValue->GetStringValue().c_str() : L"ok";
  const V_ExchangeValue* delay = article.GetItemValue(L"delay_ms");
  V_XfrAnswer out;
  // A missing, zero or negative delay gives 0, so the cast to unsigned sees positive values only.
  // It is set before the kinds are told apart and therefore also applies to "drop" and "silent".
  out.delayMs = delay != nullptr && delay->GetInt32Value() > 0 ? static_cast<std::uint32_t>(delay->GetInt32Value()) : 0;
  if (answer == L"drop") {
    out.kind = V_XfrAnswer::Kind::Drop;
    return out;
  }
  if (answer == L"silent") {
    out.kind = V_XfrAnswer::Kind::Silent;
    return out;
  }
  if (answer == L"garbage") {
    // The frame itself stays well formed; only its body is plain text instead of an item archive.
    out.body = {'n', 'o', ' ', 'a', 'r', 'c', 'h', 'i', 'v', 'e'};
    return out;
  }
  V_ExchangeItemClass reply(L"reply");
  // "nookfail" leaves the field out and "fail" sets it to false; other words, such as "noresult"
  // or an unknown one, give true.
  if (answer != L"nookfail") reply.AddValue(L"okfail", X_Bool(answer != L"fail"));
  // Clones are added because the article stays in the shared map for later requests. An "error"
  // item is sent whatever the answer word is.
  if (const V_ExchangeItem* error = article.GetItem(L"error")) reply.AddItem(error->Clone());
  if (answer != L"noresult") {
    auto* result = new V_ExchangeItemClass(L"result_data");
    // Without a "basisartikel" the reply still carries a "result_data", but an empty one; only
    // "noresult" omits it. A "fail" answer has it too.
    if (const V_ExchangeItemClass* basis = article.GetItemClass(L"basisartikel")) result->AddItem(basis->Clone());
    reply.AddItem(result);
  }
  out.body = Archived(reply);
  return out;
}

std::string PxsArticles::Record(const V_XfrRequest& request) {
  const V_XfrEnvelope& e = request.envelope;
  V_ExchangeItemClass record(L"request");
  record.AddValue(L"sender", X_String(e.sender));
  record.AddValue(L"target", X_String(e.target));
  // The envelope's connection text enters the record only as a hash, so records can be compared
  // without showing it.
  record.AddValue(L"connection_sha256", X_String(V_LStringW::FromUtf8(PxsSha256Hex(e.connectionString.ToUtf8()))));
  record.AddValue(L"service", X_String(e.service));
  auto* numbers = new V_ExchangeItemSequence(L"numbers");
  for (std::int32_t n : e.numbers) numbers->AddValue(L"n", X_Int32(n));
  record.AddItem(numbers);
  // The size is recorded before decoding, so it is present even when the body is refused.
  record.AddValue(L"body_bytes", X_Int32(static_cast<std::int32_t>(request.body.size())));
  try {
    // If decoding throws, AddItem is not reached, so the record holds either the decoded body or
    // "body_refused" with the reason.
    record.AddItem(V_ExchangeItem::CreateFromArchive(request.body.data(), request.body.size()));
  } catch (const V_ExchangeArchiveError& refused) {
    record.AddValue(L"body_refused", X_String(V_LStringW::FromUtf8(refused.what())));
  }
  return V_ExchangeText::Write(record);
}

// The check-up controller's template filling, side by side in one run (SideBySide.h):
//
// - FillTextTemplate/N: one section of N placeholders (with a few characters of text between them)
//   filled over the items of a four-pane product with laminate and ornament panes (125 items of
//   every kind), beside a plain fill of the same template from a std::unordered_map of the same
//   paths to their value texts. "ns_per_placeholder" is the library's time per placeholder.
//   Target: the time per placeholder at 2,000 at most 1.5 times the time at 20.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <unordered_map>
#include <vector>

#include "SideBySide.h"
#include "controller/VGlasProduktCheckUpControler.h"
#include "panecore/VGlasDruckTextaufbau.h"

namespace {

struct Items {
  std::vector<std::wstring> paths;
  std::unordered_map<std::wstring, std::wstring> texts;  // the raw side's values
};

// The item paths of a four-pane product: per pane its glass, coatings, laminate layers and ornament,
// the cavities, the edge seal and the product's own values.
Items MakeItems(V_CheckupItemListe& liste) {
  Items items;
  int n = 0;
  const auto add = [&](const std::wstring& path, int kind) {
    auto* item = new V_CheckupItem();
    std::wstring text;
    switch (kind) {
      case 0:
        item->SetStringValue(path, V_LStringW(L"Text ") + V_LStringW(std::to_wstring(n)));
        text = L"Text " + std::to_wstring(n);
        break;
      case 1:
        item->SetDoubleValue(path, 4.0 + n);
        text = std::to_wstring(4 + n);
        break;
      case 2:
        item->SetInt32Value(path, n);
        text = std::to_wstring(n);
        break;
      default:
        item->SetBoolValue(path, n % 2 == 0);
        text = n % 2 == 0 ? L"ja" : L"nein";
        break;
    }
    liste.AddTail(item);
    items.paths.push_back(path);
    items.texts[path] = text;
    ++n;
  };
  for (const wchar_t* p : {L"GLAS_PRO", L"GLAS_ABH", L"GLAS_SED", L"GLAS_TEW", L"GLAS_EIG", L"GLAS_GST"}) {
    const std::wstring prefix(p);
    for (const wchar_t* k : {L"GLAS_KBZ", L"GLAS_BEZ", L"GLAS_DRT", L"GLAS_FAR"}) add(prefix + L"\\" + k, 0);
    add(prefix + L"\\GLAS_DCK", 1);
    add(prefix + L"\\GLAS_NUM", 2);
    add(prefix + L"\\GLAS_JN", 3);
  }
  for (int s = 1; s <= 4; ++s) {
    const std::wstring pane = L"GLAS_SC" + std::to_wstring(s);
    for (const wchar_t* k : {L"GLAS_KBZ", L"GLAS_BEZ", L"GLAS_DRT", L"GLAS_GBA\\GLAS_DRT", L"GLAS_GBI\\GLAS_DRT",
                             L"GLAS_GOR\\GLAS_SYS_GSO", L"GLAS_GOR\\GLAS_GSI"})
      add(pane + L"\\" + k, 0);
    add(pane + L"\\GLAS_GLD", 1);
    add(pane + L"\\GLAS_GLA", 2);
    add(pane + L"\\GLAS_GED", 3);
    for (int v = 1; v <= 3; ++v) {
      const std::wstring layer = pane + L"\\GLAS_VBA\\GLAS_VBA_SC" + std::to_wstring(v);
      add(layer + L"\\GLAS_KBZ", 0);
      add(layer + L"\\GLAS_BEZ", 0);
      add(layer + L"\\GLAS_GLD", 1);
    }
  }
  for (int z = 1; z <= 3; ++z) {
    const std::wstring cavity = L"GLAS_SZ" + std::to_wstring(z);
    add(cavity + L"\\GLAS_SZD", 1);
    add(cavity + L"\\GLAS_SZB", 0);
  }
  add(L"GLAS_TEW\\GLAS_TUG", 1);
  return items;
}

std::wstring Template(const Items& items, int placeholders) {
  std::wstring text;
  for (int i = 0; i < placeholders; ++i) {
    text += L"Wert ";
    text += L'\u00AB';
    text += items.paths[static_cast<std::size_t>(i * 7) % items.paths.size()];
    text += L'\u00BB';
    text += L"; ";
  }
  return text;
}

// The raw side: one pass over the template, each placeholder looked up in the map.
std::wstring RawFill(const std::wstring& vorlage, const Items& items) {
  std::wstring out;
  out.reserve(vorlage.size() * 2);
  std::size_t pos = 0;
  while (true) {
    const std::size_t auf = vorlage.find(L'\u00AB', pos);
    const std::size_t zu = auf == std::wstring::npos ? auf : vorlage.find(L'\u00BB', auf);
    if (zu == std::wstring::npos) break;
    out.append(vorlage, pos, auf - pos);
    const auto it = items.texts.find(vorlage.substr(auf + 1, zu - auf - 1));
    out += it != items.texts.end() ? it->second : L"<>";
    pos = zu + 1;
  }
  out.append(vorlage, pos, std::wstring::npos);
  return out;
}

void FillTextTemplate(benchmark::State& state) {
  const int placeholders = static_cast<int>(state.range(0));
  V_GlasProduktCheckUpControler controller(nullptr);
  const Items items = MakeItems(*controller.CreateItemListe());
  const std::wstring vorlage = Template(items, placeholders);
  V_GlasTextAbschnittListe liste;
  liste.AddTail(new V_GlasTextAbschnitt())->GetTexte().SetAt(L"de", vorlage);
  V_Error error;
  // Once untimed: the bool texts' table is opened on first use.
  {
    V_LStringW text;
    controller.FillTextTemplate(liste, L"de", text, error);
  }
  SideBySide side(state);
  double libSeconds = 0;
  for (auto _ : state) {
    side.Run(
        [&] {
          const auto start = std::chrono::steady_clock::now();
          V_LStringW text;
          controller.FillTextTemplate(liste, L"de", text, error);
          benchmark::DoNotOptimize(text);
          libSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        },
        [&] {
          std::wstring text = RawFill(vorlage, items);
          benchmark::DoNotOptimize(text);
        });
  }
  side.Report();
  const double n = static_cast<double>(state.iterations()) * placeholders;
  state.counters["ns_per_placeholder"] = benchmark::Counter(n > 0 ? libSeconds / n * 1e9 : 0);
}

}  // namespace

BENCHMARK(FillTextTemplate)->UseManualTime()->Unit(benchmark::kMicrosecond)->Arg(20)->Arg(2000);

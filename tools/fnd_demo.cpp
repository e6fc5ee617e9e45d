// fnd_demo: reads an exchange item in its JSON text form, writes it back pretty and shows it as a
// tree of names, types and values.
//
//   fnd_demo <file.json>   or   fnd_demo -   (reads standard input)
//
// Exit status: 0 when the item was read, 2 when the file can't be read or is no valid item (the
// positioned error goes to standard error), 1 on wrong usage.
#include <cmath>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <string>

#include "fnd/VExchangeText.h"

namespace {

void PrintTree(const V_ExchangeItem& item, int depth) {
  std::string line(static_cast<std::size_t>(depth) * 2, ' ');
  line += item.GetName().ToUtf8();
  if (const V_ExchangeValue* value = item.GetExchangeValue()) {
    line += "  " + V_LStringW(AT_DataTypeName(value->GetDataType())).ToUtf8() + "  ";
    if (value->IsNull()) {
      line += "null";
    } else if (value->GetDataType() == AT_String) {
      line += "\"" + value->GetStringValue().ToUtf8() + "\"";
    } else if (value->GetDataType() == AT_Bool) {
      line += value->GetBoolValue() ? "true" : "false";
    } else if (value->GetDataType() == AT_Double && std::isfinite(value->GetDoubleValue())) {
      line += V_ExchangeText::WriteContent(*value);  // the shortest form that reads back exactly
    } else {
      line += value->GetValue().ToString().ToUtf8();
    }
    std::cout << line << '\n';
    return;
  }
  const V_ExchangeItemList* list = nullptr;
  if (const V_ExchangeItemClass* itemClass = item.GetExchangeItemClass()) {
    line += "  ItemClass";
    if (itemClass->HasVersionEntry()) line += "  version " + std::to_string(itemClass->GetVersionEntry());
    list = itemClass;
  } else if (const V_ExchangeItemSequence* sequence = item.GetExchangeItemSequence()) {
    line += "  Sequence  " + std::to_string(sequence->GetCount()) + " items";
    list = sequence;
  }
  std::cout << line << '\n';
  if (list == nullptr) return;
  for (int i = 0; i < list->GetCount(); ++i) PrintTree(*list->GetAt(i), depth + 1);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: fnd_demo <file.json | ->\n";
    return 1;
  }
  const std::string path = argv[1];
  std::string text;
  if (path == "-") {
    text.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
  } else {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
      std::cerr << path << ": can't be opened\n";
      return 2;
    }
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  V_Error error;
  std::unique_ptr<V_ExchangeItem> item(V_ExchangeText::Parse(text, error));
  if (!item) {
    std::cerr << (path == "-" ? std::string("<stdin>") : path) << ": " << error.ToText().ToUtf8() << '\n';
    return 2;
  }
  std::cout << V_ExchangeText::Write(*item, true) << "\n\n";
  PrintTree(*item, 0);
  return 0;
}

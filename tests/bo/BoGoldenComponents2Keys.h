// The exchange items of the spacer bar, secondary seal, gas filling and inner glazing bar: keys in
// writing order with their value types, a full export ending in "archiv". Written from the classes'
// documentation; shared by the business-object goldens and the data objects' exchange-writer tests
// (this header needs nothing but FND).
#pragma once

#include <vector>

#include "fnd/XValues.h"

struct ComponentKey {
  const wchar_t* key;
  AT_DataType type;
};

inline const std::vector<ComponentKey>& AbstandshalterKeys() {
  static const std::vector<ComponentKey> keys{
      {L"kid", AT_Kid},
      {L"id_lieferant", AT_Kid},
      {L"kurzbez", AT_String},
      {L"langbez", AT_String},
      {L"aktiv", AT_Bool},
      {L"id_absthalterbasis", AT_Kid},
      {L"id_absthalterfarbbasis", AT_Kid},
      {L"key_absthalterfarbbasis", AT_String},
      {L"hoehe", AT_Double},
      {L"druckausgleichaktiv", AT_Bool},
      {L"lieferzeit", AT_Int32},
      {L"dickentext", AT_String},
      {L"preisbezug", AT_Int32},
      {L"bezeichnungt", AT_String},
      {L"archiv", AT_Blob},
  };
  return keys;
}

inline const std::vector<ComponentKey>& SekundaerDichtungKeys() {
  static const std::vector<ComponentKey> keys{
      {L"kid", AT_Kid},
      {L"id_lieferant", AT_Kid},
      {L"kurzbez", AT_String},
      {L"langbez", AT_String},
      {L"aktiv", AT_Bool},
      {L"id_dichtungbasis", AT_Kid},
      {L"lieferzeit", AT_Int32},
      {L"id_standardzuschlag", AT_Kid},
      {L"key_standardzuschlag", AT_String},
      {L"bezeichnungt", AT_String},
      {L"uvschutz", AT_Bool},
      {L"id_preisgruppe", AT_Kid},
      {L"archiv", AT_Blob},
  };
  return keys;
}

inline const std::vector<ComponentKey>& GasFuellungKeys() {
  static const std::vector<ComponentKey> keys{
      {L"kid", AT_Kid},
      {L"id_lieferant", AT_Kid},
      {L"kurzbez", AT_String},
      {L"langbez", AT_String},
      {L"bezeichnungt", AT_String},
      {L"aktiv", AT_Bool},
      {L"id_gasartbasis", AT_Kid},
      {L"fuellgrad", AT_Double},
      {L"bestellcode", AT_String},
      {L"lieferzeit", AT_Int32},
      {L"id_preisgruppe", AT_Kid},
      {L"archiv", AT_Blob},
  };
  return keys;
}

inline const std::vector<ComponentKey>& InSprosseKeys() {
  static const std::vector<ComponentKey> keys{
      {L"kid", AT_Kid},
      {L"id_lieferant", AT_Kid},
      {L"kurzbez", AT_String},
      {L"langbez", AT_String},
      {L"bezeichnungt", AT_String},
      {L"aktiv", AT_Bool},
      {L"id_sprbasis", AT_Kid},
      {L"id_sprparam", AT_Kid},
      {L"id_sprfarbe", AT_Kid},
      {L"key_sprfarbe", AT_String},
      {L"breite", AT_Double},
      {L"lieferzeit", AT_Int32},
      {L"dickentext", AT_String},
      {L"archiv", AT_Blob},
  };
  return keys;
}

// AT_WiderstandsKlasseDef: the resistance class of a product's technical values: -1 none, 1 to 7 the
// classes RC1 N, RC2 N, RC2 P4A, RC3 P5A, RC4 P6B, RC5 P7B, RC6 P8B. Stored values outside that range
// are kept as they are.
#pragma once

enum AT_WiderstandsKlasseDef : int {
  AT_WiderstandsKlasse_Keine = -1,
  AT_WiderstandsKlasse_RC1_N = 1,
  AT_WiderstandsKlasse_RC2_N = 2,
  AT_WiderstandsKlasse_RC2_P4A = 3,
  AT_WiderstandsKlasse_RC3_P5A = 4,
  AT_WiderstandsKlasse_RC4_P6B = 5,
  AT_WiderstandsKlasse_RC5_P7B = 6,
  AT_WiderstandsKlasse_RC6_P8B = 7,
};

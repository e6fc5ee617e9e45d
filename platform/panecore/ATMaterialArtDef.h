// AT_MaterialArtDef: the material kind of a spacer bar's psi value (and of a product request),
// 1 to 5. Stored values outside that range are kept as they are.
#pragma once

enum AT_MaterialArtDef : int {
  AT_MaterialArt_1 = 1,
  AT_MaterialArt_2 = 2,
  AT_MaterialArt_3 = 3,
  AT_MaterialArt_4 = 4,
  AT_MaterialArt_5 = 5,
};

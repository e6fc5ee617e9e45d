// AT_ProduktAufbauArtDef: the build-up kind of a glass product, which is also its number of panes
// (stored as Int32 in GGP_PRODUKTAUFBAUART).
#pragma once

enum AT_ProduktAufbauArtDef : int {
  AT_ProduktAufbauArt_Einfach = 1,   // single glazing
  AT_ProduktAufbauArt_Zweifach = 2,  // double glazing
  AT_ProduktAufbauArt_Dreifach = 3,  // triple glazing
  AT_ProduktAufbauArt_Vierfach = 4,  // quadruple glazing
};

/*
 * Copies state fields by position, so their order must match Ansicht's declaration.
 */
#include "app/state.h"

namespace holdeq {

Ansicht AnsichtVon(const Zustand& z) {
  return {z.fmax, z.fo, z.gmax, z.gmin, z.ordnung, {z.x0, z.xb, z.xt, z.y0, z.yh, z.yu},
          {z.farbe_text, z.farbe_gitter, z.farbe_sh, z.farbe_entz, z.farbe_ges, z.farbe_band}};
}

}  // namespace holdeq

/*
 * Carries one colour scheme into the form, the state's chart roles and the controls. The form's
 * colour is set first, because the controls and the canvas brush copy it from there.
 */
#include "app/farben.h"

#include "app/form1.h"

namespace holdeq {

const Farbschema& SchemaVon(bool invertiert) { return invertiert ? kSchemaHell : kSchemaDunkel; }

void FarbenSetzen(Zustand& z, TForm1& fenster) {
  const Farbschema& schema = SchemaVon(z.invertiert);
  fenster.Color = schema.fenster;
  z.farbe_text = schema.rollen.text;
  z.farbe_gitter = schema.rollen.gitter;
  z.farbe_sh = schema.rollen.sh;
  z.farbe_entz = schema.rollen.entz;
  z.farbe_ges = schema.rollen.ges;
  z.farbe_band = schema.rollen.band;

  // The casts give the differently typed pointers one common type, which the braced list needs.
  for (TControl* steuer : {static_cast<TControl*>(fenster.RG_Ordnung), static_cast<TControl*>(fenster.CB_fmax),
                           static_cast<TControl*>(fenster.cb_max), static_cast<TControl*>(fenster.cb_min),
                           static_cast<TControl*>(fenster.CB_fo)}) {
    steuer->Color = fenster.Color;
    steuer->Font.Color = z.farbe_text;
  }

  TCanvas& c = *fenster.Canvas;
  c.Brush.Color = fenster.Color;
  // Rectangle fills only with a solid brush.
  c.Brush.Style = TBrushStyle::bsSolid;
  c.Rectangle(0, 0, 1024, 760);
  c.Brush.Style = TBrushStyle::bsClear;
  fenster.Repaint();
}

}  // namespace holdeq

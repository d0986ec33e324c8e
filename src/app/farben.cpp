#include "app/farben.h"

#include "app/form1.h"
#include "app/state.h"

namespace holdeq {

void FarbenSetzen() {
  const Farbschema& schema = invertiert ? kSchemaHell : kSchemaDunkel;
  Form1->Color = schema.fenster;
  farbe_text = schema.rollen.text;
  farbe_gitter = schema.rollen.gitter;
  farbe_sh = schema.rollen.sh;
  farbe_entz = schema.rollen.entz;
  farbe_ges = schema.rollen.ges;
  farbe_band = schema.rollen.band;

  for (TControl* steuer : {static_cast<TControl*>(Form1->RG_Ordnung), static_cast<TControl*>(Form1->CB_fmax),
                           static_cast<TControl*>(Form1->cb_max), static_cast<TControl*>(Form1->cb_min),
                           static_cast<TControl*>(Form1->CB_fo)}) {
    steuer->Color = Form1->Color;
    steuer->Font.Color = farbe_text;
  }

  TCanvas& c = *Form1->Canvas;
  c.Brush.Color = Form1->Color;
  c.Brush.Style = TBrushStyle::bsSolid;
  c.Rectangle(0, 0, 1024, 760);
  c.Brush.Style = TBrushStyle::bsClear;
  Form1->Repaint();
}

}  // namespace holdeq

#include "app/farben.h"

#include "app/form1.h"
#include "app/state.h"

namespace holdeq {

void FarbenSetzen() {
  if (invertiert) {
    Form1->Color = 0xFFFFFF;
    farbe_text = 0x000000;
    farbe_gitter = 0x808080;
    farbe_sh = 0x008000;
    farbe_entz = 0x0000FF;
    farbe_ges = 0x800000;
    farbe_band = band_hell;
  } else {
    Form1->Color = 0x000000;
    farbe_text = 0xFFFFFF;
    farbe_gitter = 0xC0C0C0;
    farbe_sh = 0x00FF00;
    farbe_entz = 0x00FFFF;
    farbe_ges = 0xFFFF00;
    farbe_band = band_dunkel;
  }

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

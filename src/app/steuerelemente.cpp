/*
 * Holds the main window's control table and the two callbacks that write a user's choice into the
 * state. Each row except the one for Button1 carries a template instance bound to one Zustand
 * member, so a caller can run setzen without knowing which parameter it changes. List rows look
 * the value up by index; the inverting button ignores both list and index.
 */
#include "app/steuerelemente.h"

#include <type_traits>

#include "app/form1.h"
#include "text/text.h"

namespace holdeq {

namespace {

// The value of the chosen item into one parameter; an index outside the table keeps it.
template <auto ziel>
void Setzen(Zustand& z, const Parameterliste* liste, int index) {
  using T = std::remove_reference_t<decltype(z.*ziel)>;
  // Going through extended lets one Wert serve members of different types; the outer cast returns
  // to the member's own type.
  z.*ziel = static_cast<T>(liste->Wert(index, static_cast<extended>(z.*ziel)));
}

template <auto ziel>
void Umschalten(Zustand& z, const Parameterliste*, int) {
  z.*ziel = !(z.*ziel);
}

using S = TComboBoxStyle;

}  // namespace

const std::array<Steuerelement, 7> kSteuerelemente{{
    {&TForm1::CB_fmax, 220, 683, 57, 21, 0, &kBandkante, nullptr, "", S::csDropDownList, 10, &Setzen<&Zustand::fmax>},
    {&TForm1::Button1, 920, 675, 75, 25, 1, nullptr, &kBeenden, "", S::csDropDownList, 0, nullptr},
    {&TForm1::RG_Ordnung, 680, 664, 121, 41, 2, &kOrdnungen, nullptr, N_("   Entzerrer-Ordnung   "), S::csDropDownList, 2,
     &Setzen<&Zustand::ordnung>},
    {&TForm1::B_invertieren, 824, 675, 75, 25, 3, nullptr, &kInvertieren, "", S::csDropDownList, 0,
     &Umschalten<&Zustand::invertiert>},
    {&TForm1::cb_max, 5, 96, 57, 21, 4, &kObereGrenze, nullptr, "", S::csDropDownList, 8, &Setzen<&Zustand::gmax>},
    {&TForm1::cb_min, 5, 504, 57, 21, 5, &kUntereGrenze, nullptr, "", S::csDropDownList, 10, &Setzen<&Zustand::gmin>},
    {&TForm1::CB_fo, 918, 616, 50, 21, 6, &kFrequenzende, nullptr, "", S::csDropDown, 8, &Setzen<&Zustand::fo>},
}};

}  // namespace holdeq

// Test fixture helper: one start of the program on the headless platform, with everything drawn
// from the start recorded; the program's state is the window's, made anew with it.
#pragma once
#include <string>
#include <vector>

#include "app/form1.h"
#include "app/groesse.h"
#include "app/state.h"
#include "app/neuzeichnen.h"
#include "platform/format.h"
#include "platform/forms.h"

namespace holdeq {

// The state of the running program.
inline Zustand& Z() { return Form1->zustand; }

class ProgrammLauf {
 public:
  // Starts the program on a screen of the given size (FormCreate and its first redraw) at scale
  // `massstab`; without `aufzeichnen` nothing is recorded (for long runs).
  explicit ProgrammLauf(int bildschirmBreite = 1920, int bildschirmHoehe = 1080, bool aufzeichnen = true,
                        double massstab = 1.0) {
    DecimalSeparator = ',';  // as a German locale would leave it; FormCreate must set '.'
    Screen->Width = bildschirmBreite;
    Screen->Height = bildschirmHoehe;
    Application->Initialize(TBackendKind::Headless);
    Screen->Width = bildschirmBreite;
    Screen->Height = bildschirmHoehe;
    StartMassstab = massstab;
    Application->MassstabSetzen(massstab);
    TAufzeichnungBeimStart start(aufzeichnen ? &trace : nullptr);
    Application->CreateForm(Form1);
  }
  ~ProgrammLauf() {
    Form1->Canvas->SetTrace(nullptr);
    Application->Finish();
    Form1 = nullptr;
  }
  ProgrammLauf(const ProgrammLauf&) = delete;
  ProgrammLauf& operator=(const ProgrammLauf&) = delete;

  // Lines recorded since `ab` (an index into the trace).
  std::vector<std::string> ZeilenAb(std::size_t ab) const {
    const auto& z = trace.Lines();
    return {z.begin() + static_cast<std::ptrdiff_t>(ab), z.end()};
  }
  std::size_t Anzahl() const { return trace.Lines().size(); }

  TTrace trace;
};

}  // namespace holdeq

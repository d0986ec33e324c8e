// The text trace: one line per drawing call of a canvas, printed from the recorded call, and the
// lines others add (REPAINT, REDRAW, ERROR …).
#pragma once
#include <string>
#include <vector>

namespace holdeq {

class TFileWriter;
struct TDrawCall;

// The trace line of a call:
//   RECT x1 y1 x2 y2 pen=$00BBGGRR,STYLE,W brush=$00BBGGRR|clear
//   LINE x1 y1 x2 y2 pen=$00BBGGRR,STYLE,W
//   TEXT x y font=$00BBGGRR brush=clear|$00BBGGRR "text"   (" and \ escaped with \)
// A Fill has none (the form traces its repaint): empty.
std::string TraceLine(const TDrawCall& call);

// Receives one line per drawing call (see TraceLine) and the lines added by others. Keeps the
// lines in memory, or streams them to a file as they come (StreamTo).
class TTrace {
 public:
  void Add(std::string line);
  // Adds the call's line; a Fill adds nothing.
  void Add(const TDrawCall& call);
  const std::vector<std::string>& Lines() const { return lines_; }  // empty while streaming
  void Clear() { lines_.clear(); }
  // From now on each line goes to `out`, ended by '\n', and is not kept; nullptr: kept again.
  // `out` reports a failed write when it is committed.
  void StreamTo(TFileWriter* out) { out_ = out; }
  // Writes all kept lines, each ended by '\n', as a whole file; throws std::runtime_error.
  void WriteFile(const std::string& path) const;

 private:
  std::vector<std::string> lines_;
  TFileWriter* out_ = nullptr;
};

}  // namespace holdeq

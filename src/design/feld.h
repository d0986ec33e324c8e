// Fixed-size array with an index range of its own (for instance 1..10), checked on every access.
#pragma once
#include <cstddef>
#include <stdexcept>
#include <string>

namespace holdeq {

template <typename T, int Von, int Bis>
struct Feld {
  static_assert(Von <= Bis);
  static constexpr int von = Von;
  static constexpr int bis = Bis;
  static constexpr std::size_t anzahl = static_cast<std::size_t>(Bis - Von + 1);

  T w[anzahl]{};

  T& operator[](int i) { return w[pos(i)]; }
  const T& operator[](int i) const { return w[pos(i)]; }
  bool operator==(const Feld&) const = default;

  // Raw storage for hot loops that have already checked their bounds.
  T* data() { return w; }
  const T* data() const { return w; }

 private:
  static std::size_t pos(int i) {
    if (i < Von || i > Bis)
      throw std::out_of_range("array index " + std::to_string(i) + " outside " + std::to_string(Von) + ".." +
                              std::to_string(Bis));
    return static_cast<std::size_t>(i - Von);
  }
};

}  // namespace holdeq

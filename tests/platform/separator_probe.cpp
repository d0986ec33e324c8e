// Prints the decimal separator that the number format starts with in this environment.
#include <cstdio>

#include "platform/format.h"

int main() {
  std::printf("%c\n", holdeq::DecimalSeparator);
  return 0;
}

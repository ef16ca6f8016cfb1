#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/message_format.h"

namespace {

TEST(MessageFormat, ConversionsMapToTheArgumentsTheyTake) {
  struct Caso {
    const char* formato;
    bool valido;
    std::vector<std::string> args;
  } casos[] = {
      {"plain 100%% sure", true, {}},
      {"%d of %s", true, {"d", "s"}},
      {"%-5ld|%lld|%x|%c", true, {"ld", "lld", "d", "d"}},
      {"%0.3lf %10.4f %e %g", true, {"f", "f", "f", "f"}},
      {"bad %n", false, {}},
      {"%p", false, {}},
      {"%*d", false, {}},
      {"%.*f", false, {}},
      {"%Lf", false, {}},
      {"%ls", false, {}},
      {"ends in %", false, {}},
      {"%y", false, {}},
  };
  for (const Caso& c : casos) {
    std::vector<std::string> args;
    EXPECT_EQ(ArgumentosDeFormato(c.formato, args), c.valido) << c.formato;
    if (c.valido) {
      EXPECT_EQ(args, c.args) << c.formato;
    }
  }
}

TEST(MessageFormat, FormatsAnyTextSafely) {
  char b[64];
  struct Caso {
    const char* formato;
    std::string esperado;
  } casos[] = {
      {"min %d", "min -3"},
      {"min %0.3lf", "min 2.500"},
      {"%s has %d", "P1 has 7"},
      {"%d%%", "-3%"},
      {"missing %d %d %d %s", "missing -3 2 7 %s"},
      {"never %n here", "never %n here"},
      {"%s", "-3"},
  };
  for (const Caso& c : casos) {
    std::string f = c.formato;
    if (f == "min %0.3lf") FormatearMensaje(b, sizeof b, c.formato, {2.5});
    else if (f == "%s has %d") FormatearMensaje(b, sizeof b, c.formato, {"P1", 7});
    else FormatearMensaje(b, sizeof b, c.formato, {-3, 2.9, 7L});
    EXPECT_EQ(b, c.esperado) << c.formato;
  }
  // Always terminated within the buffer.
  char corto[8];
  EXPECT_EQ(FormatearMensaje(corto, sizeof corto, "%s and more", {"a long text"}), 7);
  EXPECT_STREQ(corto, "a long ");
}

}  // namespace

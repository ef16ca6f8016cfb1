// The heights of an external point file corrected with the depths of an
// echo-sounder log.
#include <gtest/gtest.h>

#include <string>

#include "gnss/sounder_heights.h"
#include "platform/testing/temp_root.h"
#include "platform/testing/write_faults.h"

namespace {

// Holds a temporary root for the two inputs and the destination, so that each test works on real
// files of its own.
class AlturasSonda : public ::testing::Test {
 protected:
  // Writes both inputs anew on every call and then runs the correction. A test may therefore name
  // an input as the destination without spoiling the next call. An earlier destination file is not
  // removed.
  int Corregir(const std::string& externo, const std::string& sonda, long* n,
               const char* destino = "\\Msl\\destino.csv") {
    root_.Write("\\Msl\\externo.csv", externo);
    root_.Write("\\Msl\\tx01", sonda);
    return CorregirAlturasSonda("\\Msl\\externo.csv", "\\Msl\\tx01", destino, n);
  }
  std::string Destino() const { return root_.Read("\\Msl\\destino.csv"); }

  plat::testing::TempRoot root_;
};

// Each external line against the log: what is written and counted.
TEST_F(AlturasSonda, LinesAreCorrectedAsTheirHeightsAreWritten) {
  // The depth is subtracted from the height: 15,250 less 3.2 gives 12,050, with the decimal sign
  // of the external line and three decimals, so 10 less 1.5 becomes 8.500. The other fields keep
  // their text, and the output is split by semicolons whatever the input used. In the overlong
  // line the tail " P9 b 1 2 10" must be dropped: read as a line of its own it would match the
  // log's P9 entry and add a second output line.
  struct Caso {
    const char* nombre;
    std::string externo, sonda, salida;
  } casos[] = {
      {"decimal comma", "P1 12:00:01 100.0 200.0 15,250\n", "P1;12:00:01;3.2\n", "P1;12:00:01;100.0;200.0;12,050\n"},
      {"decimal point", "P1 12:00:01 100.0 200.0 15.250\n", "P1;12:00:01;3.2\n", "P1;12:00:01;100.0;200.0;12.050\n"},
      {"a depth with a decimal comma", "P1;a;1;2;15.250\n", "P1;a;3,2\n", "P1;a;1;2;12.050\n"},
      {"keys case aside, tabs, CR LF", "p1\tA\t1\t2\t10\r\n", "P1;a;1.5\r\n", "p1;A;1;2;8.500\n"},
      {"the first matching log line", "P1 a 1 2 10\n", "P1;a;1\nP1;a;2\n", "P1;a;1;2;9.000\n"},
      {"no matching log line", "P1 a 1 2 10\nP2 a 1 2 10\n", "P2;a;1\n", "P2;a;1;2;9.000\n"},
      {"fewer than five fields", "P1 a 1 2\nP1 a 1 2 10\n", "P1;a;1\n", "P1;a;1;2;9.000\n"},
      {"a log line of two fields", "P1 a 1 2 10\n", "P1;a\nP1;a;1\n", "P1;a;1;2;9.000\n"},
      {"a height that is no number", "P1 a 1 2 abc\nP2 a 1 2 10\n", "P1;a;1\nP2;a;1\n", "P2;a;1;2;9.000\n"},
      {"a depth that is no number", "P1 a 1 2 10\nP2 a 1 2 10\n", "P1;a;x\nP2;a;1\n", "P2;a;1;2;9.000\n"},
      {"a depth with trailing text", "P1 a 1 2 10\n", "P1;a;3.2m\n", ""},
      {"last line without a line feed", "P1 a 1 2 10", "P1;a;1", "P1;a;1;2;9.000\n"},
      {"a line longer than 255 characters",
       "P1 a 1 2 10 " + std::string(300, 'x') + " P9 b 1 2 10\n", "P9;b;1\nP1;a;1\n", "P1;a;1;2;9.000\n"},
  };
  // The rows share one destination, so each run must replace the output of the row before it. The
  // row that expects an empty file depends on this.
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Starts at -1 so that a run which never sets the count fails even where no line is expected.
    long n = -1;
    ASSERT_EQ(Corregir(c.externo, c.sonda, &n), kAlturasCorregidas);
    EXPECT_EQ(Destino(), c.salida);
    // The count is of lines written, not of lines read: with no match for P1 and one for P2, two
    // lines are read and n is 1.
    long lineas = 0;
    for (char ch : c.salida) lineas += ch == '\n';
    EXPECT_EQ(n, lineas);
  }
}

// A destination that is one of the inputs is refused before it is touched;
// a failing run keeps an earlier destination whole.
TEST_F(AlturasSonda, FailuresKeepEveryFileAsItWas) {
  const std::string externo = "P1 a 1 2 10\n", sonda = "P1;a;1\n";
  long n = -1;
  EXPECT_EQ(Corregir(externo, sonda, &n, "\\Msl\\externo.csv"), kDestinoEsOrigen);
  EXPECT_EQ(root_.Read("\\Msl\\externo.csv"), externo);
  EXPECT_EQ(Corregir(externo, sonda, &n, "\\Msl\\tx01"), kDestinoEsOrigen);
  EXPECT_EQ(root_.Read("\\Msl\\tx01"), sonda);
  // The path differs in its "." part and in case, so comparing the two strings as they stand would
  // not find that they name the same file.
  EXPECT_EQ(Corregir(externo, sonda, &n, "\\Msl\\.\\TX01"), kDestinoEsOrigen) << "the same file by another name";
  // n began at -1, so a refused run must set the count to 0 as well.
  EXPECT_EQ(n, 0);

  // The inputs left by the last Corregir call are still in place. The calls below go straight to
  // the function because they need one path that does not exist.
  root_.Write("\\Msl\\destino.csv", "earlier\n");
  EXPECT_EQ(CorregirAlturasSonda("\\Msl\\externo.csv", "\\Msl\\ninguno", "\\Msl\\destino.csv", &n),
            kErrorFicheroSonda);
  EXPECT_EQ(CorregirAlturasSonda("\\Msl\\ninguno", "\\Msl\\tx01", "\\Msl\\destino.csv", &n), kErrorFicheroExterno);
  EXPECT_EQ(CorregirAlturasSonda("\\Msl\\externo.csv", "\\Msl\\tx01", "\\Msl\\no\\destino.csv", &n),
            kErrorFicheroDestino);
  {
    // The only output line, "P1;a;1;2;9.000" with its line feed, takes 15 bytes, so a limit of 4
    // makes the write fail after the destination has been opened. The block keeps the limit away
    // from the checks that follow.
    plat::testing::FileSizeLimit lleno(4);
    EXPECT_EQ(CorregirAlturasSonda("\\Msl\\externo.csv", "\\Msl\\tx01", "\\Msl\\destino.csv", &n),
              kErrorEscrituraDestino)
        << "a full disk";
  }
  // The old text must survive all the failures above, which holds only if the destination is
  // replaced after the new content has been written in full.
  EXPECT_EQ(Destino(), "earlier\n");
  EXPECT_EQ(plat::testing::CountHidden(root_.Real("\\Msl")), 0) << "no temporary left behind";
}

}  // namespace

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/sound.h"
#include "platform/core/sync.h"
#include "platform/testing/temp_root.h"
#include "shell/program_folders.h"
#include "shell/speaker.h"

using plat::testing::TempRoot;

namespace {

// A sound folder with the given number list and recordings for every name.
void Carpeta(const TempRoot& root, const std::vector<int>& numeros, const std::string& palabras) {
  std::string lista;
  for (int n : numeros) {
    lista += std::to_string(n) + "\tnumber " + std::to_string(n) + "\n";
    root.Write("\\Snd\\es\\" + std::to_string(n) + ".wav", "RIFF");
  }
  root.Write("\\Snd\\es\\numbers.txt", lista);
  root.Write("\\Snd\\es\\words.txt", palabras);
  for (const char* f : {"left", "right", "and"}) root.Write(std::string("\\Snd\\es\\") + f + ".wav", "RIFF");
}

std::vector<std::string> Oido() {
  std::vector<std::string> nombres;
  for (const auto& e : plat::RecordedSounds()) {
    std::string n = e.path.substr(e.path.rfind('\\') + 1);
    nombres.push_back(n.substr(0, n.size() - 4));
  }
  return nombres;
}

std::vector<int> Hasta(int n) {
  std::vector<int> v;
  for (int i = 0; i <= n; ++i) v.push_back(i);
  return v;
}

struct CasoValor {
  const char* nombre;
  std::vector<int> numeros;
  const char* palabra;
  const char* enlace;
  double valor;
  std::vector<std::string> esperado;
};

TEST(Speaker, ValuesAreSpokenAsWholeMetresAndHundredths) {
  std::vector<int> decenas = Hasta(20);
  for (int d = 30; d <= 100; d += 10) decenas.push_back(d);
  std::vector<int> desdeCinco;
  for (int i = 5; i <= 100; ++i) desdeCinco.push_back(i);
  const std::vector<CasoValor> casos = {
      {"at the limit only the whole part", Hasta(100), "", "", 34.56, {"34"}},
      {"leading zero of the hundredths", Hasta(100), "", "", 2.05, {"2", "0", "5"}},
      {"hundredths just below a whole number", Hasta(100), "", "", 2.57, {"2", "57"}},
      {"the word goes first", Hasta(100), "LEFT", "", 1.5, {"left", "1", "50"}},
      {"connecting word between the parts", Hasta(100), "", "y", 1.25, {"1", "and", "25"}},
      {"tens only above twenty", decenas, "", "", 34.0, {"30"}},
      {"tens only in the hundredths", decenas, "", "", 2.37, {"2", "30"}},
      {"below the smallest number", desdeCinco, "", "", 0.75, {"75"}},
      {"unknown word is skipped", Hasta(100), "up", "", 7.0, {"7"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    TempRoot root;
    Carpeta(root, c.numeros, "left\tleft\nRight right\ny and\n");
    FijarCarpetasAplicacion("\\", "es");
    Locutor locutor;
    locutor.Iniciar();
    locutor.FijarAsincrono(false);
    locutor.FijarTexto(c.enlace);
    plat::ClearRecordedSounds();
    locutor.DecirValor(c.palabra, c.valor);
    EXPECT_EQ(Oido(), c.esperado);
  }
}

TEST(Speaker, ListsAndMissingFiles) {
  TempRoot root;
  Carpeta(root, {0, 1, 2, 10}, "# comment line without file\n\nleft\nLEFT left\n");
  FijarCarpetasAplicacion("\\", "es");
  Locutor locutor;
  locutor.Iniciar();
  char ruta[Locutor::kLongitudRuta];
  EXPECT_TRUE(locutor.FicheroNumero(ruta, 7));
  EXPECT_STREQ(ruta, "\\Snd\\es\\2.wav");
  EXPECT_TRUE(locutor.FicheroNumero(ruta, 10));
  EXPECT_STREQ(ruta, "\\Snd\\es\\10.wav");
  EXPECT_FALSE(locutor.FicheroNumero(ruta, -1));
  // The first line naming the word with a file wins, case ignored.
  EXPECT_TRUE(locutor.FicheroPalabra(ruta, "Left"));
  EXPECT_STREQ(ruta, "\\Snd\\es\\left.wav");
  EXPECT_FALSE(locutor.FicheroPalabra(ruta, ""));

  Locutor otro;
  otro.Iniciar();
  otro.FijarCarpeta("\\Snd\\fr\\");
  EXPECT_FALSE(otro.FicheroNumero(ruta, 3));
  plat::ClearRecordedSounds();
  otro.FijarAsincrono(false);
  otro.DecirValor("left", 1.5);
  EXPECT_TRUE(plat::RecordedSounds().empty());
}

TEST(Speaker, AsynchronousPlaybackRunsOneRequestAtATime) {
  TempRoot root;
  Carpeta(root, Hasta(100), "left left\nright right\n");
  FijarCarpetasAplicacion("\\", "es");
  // A back end that holds the first file until released, so the second
  // request arrives while playback runs.
  HANDLE soltar = CreateEvent(nullptr, TRUE, FALSE, nullptr);
  HANDLE empezado = CreateEvent(nullptr, TRUE, FALSE, nullptr);
  plat::SetSoundBackend([&](const std::string&, UINT) {
    SetEvent(empezado);
    WaitForSingleObject(soltar, INFINITE);
    return true;
  });
  plat::ClearRecordedSounds();
  {
    Locutor locutor;
    locutor.Iniciar();
    locutor.DecirPalabra("left");
    ASSERT_EQ(WaitForSingleObject(empezado, INFINITE), WAIT_OBJECT_0);
    EXPECT_TRUE(locutor.Ocupado());
    locutor.DecirValor("right", 5.0);  // ignored: playback is running
    SetEvent(soltar);
    locutor.Esperar();
    EXPECT_FALSE(locutor.Ocupado());
    locutor.DecirValor("right", 12.0);
    locutor.Esperar();
  }
  plat::SetSoundBackend(nullptr);
  CloseHandle(soltar);
  CloseHandle(empezado);
  EXPECT_EQ(Oido(), (std::vector<std::string>{"left", "right", "12"}));
}

}  // namespace

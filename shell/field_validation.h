#pragma once
// Validation of input fields with the standard warnings, and point names.

// A limit as the three kinds of field need it; the integer -32768 and the
// real -99999999.0 mean no limit (the long integer follows the integer's).
struct LimiteCampo {
  int entero = -32768;
  long largo = -32768;
  double real = -99999999.0;
};

enum TipoCampo : int {
  kCampoEntero = 1,      // 16-bit integer
  kCampoReal = 2,
  kCampoNombre = 3,      // minimum and maximum are lengths (integer limit)
  kCampoEnteroLargo = 4,
};

// 1 valid; 0 after a warning box with the first failing test.
int ValidarCampo(const char* texto, int tipo, const LimiteCampo& minimo, const LimiteCampo& maximo);

bool EsEnteroCorto(const char* texto, int& valor);
bool EsEntero(const char* texto, long& valor);
bool EsReal(const char* texto, double& valor);
bool EsNombreValido(const char* texto);  // none of \ : ? | nor a control character but the tab
bool SoloDigitos(const char* texto);     // an empty text passes

// The name after a point name ("" -> "1", "P" -> "P1", "12" -> "13",
// "A9" -> "A10", "P007" -> "P8"); the buffer holds kLongitudNombrePunto.
inline constexpr int kLongitudNombrePunto = 64;
void SiguienteNombrePunto(char* salida, const char* nombre);

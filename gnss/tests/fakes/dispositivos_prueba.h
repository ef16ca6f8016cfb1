#pragma once
// What the test sounder and rangefinder libraries record, reached through
// their export "EstadoPrueba".
struct EstadoDispositivoPrueba {
  int aperturas;
  int cierres;
  int puerto;
  int fallosAntesDeAbrir;  // opens that fail before one succeeds
  int medir;               // 1: Medir succeeds
  double valor;
  int silencio;  // seconds the sounder reports without data
  double valorB;  // second frequency; 0 gives no reading
};

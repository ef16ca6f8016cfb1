// An echo sounder driver that exports its entries under other names.
#define EXPORTAR extern "C" __attribute__((visibility("default")))

EXPORTAR int abrePuertoSonda(int, int) { return 1; }
EXPORTAR int cierraPuertoSonda() { return 1; }
EXPORTAR double getCotaActual() { return 0.0; }
EXPORTAR int SegundosSinComunicacion(int* s) {
  *s = 0;
  return 1;
}
EXPORTAR int MensajesSoportados() { return 1; }

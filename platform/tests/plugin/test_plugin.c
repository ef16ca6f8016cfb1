/* A minimal run-time library for the loader tests. */
int Sumar(int a, int b) { return a + b; }
const char* Nombre(void) { return "TestPlugin"; }

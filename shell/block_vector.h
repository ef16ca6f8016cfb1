#pragma once
// The program's growable array. Elements live in power-of-two blocks whose
// addresses never move once created, so a reference to an element stays
// valid while elements are appended; only the table of block pointers grows.
// Out-of-range access reports and yields a freshly reset empty element, so a
// caller's mistake never touches memory outside the vector.
#include <new>
#include <utility>

// Shows one of the container's fixed error texts (Windows-1252).
void AvisoVectorBloques(const char* texto);

inline constexpr const char* kTextoSubindiceInvalido = "Sub\xEDndice invalido";
inline constexpr const char* kTextoElementoNoExiste = "Elemento no existe";
inline constexpr const char* kTextoIndiceFueraDeRango = "\xCDndice fuera de rango";
inline constexpr const char* kTextoCreandoBloque = "Creando nuevo bloque";
inline constexpr const char* kTextoErrorCreandoVector = "Error creando vector";
inline constexpr const char* kTextoErrorReasignando = "Error reasignando memoria a vector";

template <typename T>
class CVectorBloques {
 public:
  static constexpr int kTamanoMinimoBloque = 128;
  static constexpr int kTamanoInicialTabla = 128;
  static constexpr double kFraccionCrecimiento = 0.25;

  explicit CVectorBloques(int tamanoPedido = kTamanoMinimoBloque) {
    CalcularTamanoBloque(tamanoPedido, tamanoBloque_, desplazamiento_);
  }
  virtual ~CVectorBloques() { LiberarBloques(); }

  CVectorBloques(const CVectorBloques& otro) : CVectorBloques(otro.tamanoBloque_) { Asignar(otro); }
  CVectorBloques& operator=(const CVectorBloques& otro) {
    if (this != &otro) {
      LiberarBloques();
      Asignar(otro);
    }
    return *this;
  }
  CVectorBloques(CVectorBloques&& otro) noexcept { Intercambiar(otro); }
  CVectorBloques& operator=(CVectorBloques&& otro) noexcept {
    if (this != &otro) {
      LiberarBloques();
      Intercambiar(otro);
    }
    return *this;
  }

  // Block size: 128 doubled until it holds the requested size.
  static void CalcularTamanoBloque(int pedido, int& tamano, int& desplazamiento) {
    tamano = kTamanoMinimoBloque;
    desplazamiento = 7;
    while (tamano < pedido && tamano < (1 << 30)) {
      tamano <<= 1;
      ++desplazamiento;
    }
  }

  int Numero() const { return numero_; }
  // Empties the vector and keeps its blocks for reuse.
  void Vaciar() { numero_ = 0; }
  int TamanoBloque() const { return tamanoBloque_; }
  int Desplazamiento() const { return desplazamiento_; }
  int TamanoTabla() const { return tamanoTabla_; }
  bool BloqueCreado(int k) const { return tabla_ && k >= 0 && k < tamanoTabla_ && tabla_[k]; }

  // Appends a copy; the new element's index, or -1 when its block could not be made.
  int Anadir(const T& elemento) {
    int k = numero_ >> desplazamiento_;
    if (k >= tamanoTabla_ || !tabla_[k]) {
      if (!CrearBloque(k)) return -1;
    }
    T& destino = tabla_[k][numero_ & (tamanoBloque_ - 1)];
    if (&destino != &elemento) destino = elemento;
    return numero_++;
  }

  T& Elemento(int i) {
    if (i < 0 || i >= numero_) {
      AvisoVectorBloques(kTextoSubindiceInvalido);
      return Vacio();
    }
    return Celda(i);
  }
  const T& Elemento(int i) const { return const_cast<CVectorBloques*>(this)->Elemento(i); }
  T& operator[](int i) { return Elemento(i); }
  const T& operator[](int i) const { return Elemento(i); }

  // Accepts the slot just past the end too (the place of the next append).
  T& ElementoExistente(int i) {
    if (i < 0 || i > numero_) {
      AvisoVectorBloques(kTextoElementoNoExiste);
      return Vacio();
    }
    int k = i >> desplazamiento_;
    if (!BloqueCreado(k)) return Vacio();
    return Celda(i);
  }
  const T& ElementoExistente(int i) const { return const_cast<CVectorBloques*>(this)->ElementoExistente(i); }

  // Removes n elements from index i; the range must lie inside the vector.
  int Eliminar(int i, int n) {
    if (i < 0 || n <= 0 || i > numero_ || n > numero_ - i) {
      AvisoVectorBloques(kTextoIndiceFueraDeRango);
      return 0;
    }
    for (int j = i; j < numero_ - n; ++j) Celda(j) = std::move(Celda(j + n));
    for (int j = numero_ - n; j < numero_; ++j) Celda(j) = T();
    numero_ -= n;
    return 1;
  }

  // Rebuilds the storage as one block so the elements can be sorted in
  // place; element 0's address, or null when empty.
  T* Contiguo() {
    if (numero_ == 0) return nullptr;
    if (numero_ > tamanoBloque_) {
      int tamano = 0, desplazamiento = 0;
      CalcularTamanoBloque(numero_, tamano, desplazamiento);
      T* bloque = new (std::nothrow) T[tamano];
      if (!bloque) {
        AvisoVectorBloques(kTextoCreandoBloque);
        return nullptr;
      }
      for (int j = 0; j < numero_; ++j) bloque[j] = std::move(Celda(j));
      for (int k = 0; k < tamanoTabla_; ++k) {
        delete[] tabla_[k];
        tabla_[k] = nullptr;
      }
      tabla_[0] = bloque;
      tamanoBloque_ = tamano;
      desplazamiento_ = desplazamiento;
    }
    return &tabla_[0][0];
  }

  // Replaces the contents with copies of the source's elements, taking its block size.
  void Asignar(const CVectorBloques& origen) {
    if (&origen == this) return;
    LiberarBloques();
    tamanoBloque_ = origen.tamanoBloque_;
    desplazamiento_ = origen.desplazamiento_;
    for (int j = 0; j < origen.numero_; ++j) {
      if (Anadir(origen.Celda(j)) < 0) break;
    }
  }

  // Frees every block (destroying its elements) and the table; the vector is
  // then empty and can be used again.
  void LiberarBloques() {
    if (tabla_) {
      for (int k = 0; k < tamanoTabla_; ++k) delete[] tabla_[k];
      delete[] tabla_;
    }
    tabla_ = nullptr;
    tamanoTabla_ = 0;
    numero_ = 0;
  }

 protected:
  bool CrearBloque(int k) {
    while (k >= tamanoTabla_) {
      if (!AmpliarTablaBloques()) {
        AvisoVectorBloques(kTextoCreandoBloque);
        return false;
      }
    }
    T* bloque = new (std::nothrow) T[tamanoBloque_];
    if (!bloque) {
      AvisoVectorBloques(kTextoCreandoBloque);
      return false;
    }
    tabla_[k] = bloque;
    return true;
  }

  bool AmpliarTablaBloques() {
    if (!tabla_) {
      tabla_ = new (std::nothrow) T*[kTamanoInicialTabla]();
      if (!tabla_) {
        AvisoVectorBloques(kTextoErrorCreandoVector);
        return false;
      }
      tamanoTabla_ = kTamanoInicialTabla;
      return true;
    }
    int nuevo = static_cast<int>(tamanoTabla_ * (1.0 + kFraccionCrecimiento));
    T** tabla = new (std::nothrow) T*[nuevo]();
    if (!tabla) {
      AvisoVectorBloques(kTextoErrorReasignando);
      return false;
    }
    for (int k = 0; k < tamanoTabla_; ++k) tabla[k] = tabla_[k];
    delete[] tabla_;
    tabla_ = tabla;
    tamanoTabla_ = nuevo;
    return true;
  }

  // The element handed out for a bad index; reset on every use, so what a
  // caller wrote into it never comes back.
  static T& Vacio() {
    thread_local T vacio{};
    vacio = T{};
    return vacio;
  }

 private:
  T& Celda(int i) { return tabla_[i >> desplazamiento_][i & (tamanoBloque_ - 1)]; }
  const T& Celda(int i) const { return tabla_[i >> desplazamiento_][i & (tamanoBloque_ - 1)]; }

  void Intercambiar(CVectorBloques& otro) noexcept {
    std::swap(numero_, otro.numero_);
    std::swap(tamanoTabla_, otro.tamanoTabla_);
    std::swap(tamanoBloque_, otro.tamanoBloque_);
    std::swap(desplazamiento_, otro.desplazamiento_);
    std::swap(tabla_, otro.tabla_);
  }

  int numero_ = 0;
  int tamanoTabla_ = 0;
  int tamanoBloque_ = kTamanoMinimoBloque;
  int desplazamiento_ = 7;
  T** tabla_ = nullptr;
};

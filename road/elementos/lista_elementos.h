#pragma once
// An alignment held as an editable list of element objects, reshaped while
// it stays continuous: every element starts where the one before ends.
#include "road/elementos/elemento_eje.h"
#include "shell/block_vector.h"

class CElementoRecta;
class CElementoArco;
class CElementoClotoide;

class CListaElementosEje : public CVectorBloques<CElementoEje*> {
 public:
  CListaElementosEje() : CVectorBloques<CElementoEje*>(128) {}
  CListaElementosEje(const CListaElementosEje& o) : CListaElementosEje() { Copiar(o); }
  CListaElementosEje& operator=(const CListaElementosEje&) = delete;
  ~CListaElementosEje() override { BorrarElementos(); }

  // Takes ownership and makes the element point back at this list.
  int Anadir(CElementoEje* e);
  void Copiar(const CListaElementosEje& origen);
  void BorrarElementos();
  // 0 <= i < count; anything else shows "Elemento no existe" and gives null
  // (the count itself is refused: there is no element there).
  CElementoEje* BuscarElemento(int i);
  int Estacionar(double pk);
  void Renumerar(int k);
  int Indice(const CElementoEje* e) const;

  int DesplazarEje(const CPunto3D& p, CElementoEje* e);
  int AjustarFinal(double acimut, CElementoEje* e);
  int MoverElemento(double acimut, CElementoEje* e);
  int FijarLongitudRecta(double L, CElementoEje* e);
  int AjustarClotoide(double L, CElementoEje* e, int forzar);
  int AjustarArco(double L, CElementoEje* e);
  int FijarRadioEnLista(double R, CElementoEje* e, int marca);
  void PropagarHaciaDelante(int k, double dAcimut, double dPK);
  void PropagarHaciaAtras(int k, double dAcimut, double dPK);

  int modificado = 0;
  int etiqueta = 0;

 private:
  int RehacerGrupoClotoide(int g, int editado, double L, int forzar);
  int RehacerGrupo(int i, double R);
  int ArcoEntreVecinos(int i, double R);
  int EncajarTrasClotoide(int i, double R);
  int EncajarTrasClotoideSobreArco(int i, double R);
  int EncajarAntesDeClotoide(int i, double R);
  int Encajar(int i, double R);
  // Puts a copy of the element at k, keeping k's station and owner.
  void Reemplazar(int k, const CElementoEje& nuevo);
  // A new straight after i, from i's end to the old one's end.
  void RehacerRectaSiguiente(int i);
};

void PuntoPolar(const CPunto3D& p, double distancia, double anguloRad, CPunto3D& out);

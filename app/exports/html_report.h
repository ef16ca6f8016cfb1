#pragma once
// An HTML page of one table written from fixed templates: a header with the
// title, author, colours and caption, a row of column titles, rows of
// cells and a footer with the time. Every inserted text is escaped. The
// page is written to one open file beside the target and put in its place
// by Terminar, so a failed write never leaves a cut page or loses the old one.
#include <string>

#include "app/exports/export_output.h"

class CInformeHTML {
 public:
  CInformeHTML(const char* ruta, const char* titulo, const char* autor, const char* leyenda, const char* enlace,
               const char* textoEnlace, const char* colorFondo, const char* colorTexto, const char* color3,
               const char* color4);
  virtual ~CInformeHTML();
  CInformeHTML(const CInformeHTML&) = delete;
  CInformeHTML& operator=(const CInformeHTML&) = delete;

  // 1 written, 0 when the file could not be made or a write failed.
  int EscribirTexto(const std::string& texto);
  int EscribirCabecera();
  int AbrirFilaTitulos();
  int EscribirTitulo(const char* texto);
  int CerrarFilaTitulos();
  int AbrirFila();
  int EscribirCelda(const char* texto);
  int CerrarFila();
  int EscribirPie();
  // Replaces the old file with the page; false after any failure.
  bool Terminar();
  bool Abierto() const { return abierto_; }
  const std::string& Pie() const { return plantillaPie_; }

 private:
  SalidaExportacion salida_;
  bool abierto_ = false;
  std::string titulo_, autor_, colorFondo_, colorTexto_, leyenda_, color3_, color4_, enlace_, textoEnlace_;
  std::string plantillaCabecera_, plantillaTitulo_, plantillaFilas_, plantillaCelda_, plantillaPie_;
  // The cell template around its placeholder, split once: a report writes
  // one cell per component and point.
  std::string celdaAntes_, celdaDespues_;
};

/*
 * Implements the sesion::Vista test double: every override except Orden first names itself to
 * Pedido, then updates the fields for what is on screen now and, only while apuntarLoPasado is
 * true, appends to the history vectors.
 */
#include "mentira/vista_de_mentira.h"

namespace zarpon::pruebas {

void VistaDeMentira::Pedido(const char* que) {
    // AbrirFinal and Terminar report before setting final or terminaciones, so the call that
    // closes the view is not itself logged in trasCerrarse.
    if (apuntarLoPasado && Cerrada()) trasCerrarse.emplace_back(que);
}

std::string VistaDeMentira::Orden() const {
    // lecturasDeOrden is mutable so this const read can still be counted.
    ++lecturasDeOrden;
    return orden;
}

void VistaDeMentira::VaciarOrden() {
    Pedido("VaciarOrden");
    orden.clear();
}

void VistaDeMentira::BorrarLista() {
    Pedido("BorrarLista");
    lista.clear();
}

void VistaDeMentira::AnadirLinea(std::string_view linea) {
    Pedido("AnadirLinea");
    lista.emplace_back(linea);
    if (apuntarLoPasado) escritas.emplace_back(linea);
}

void VistaDeMentira::MostrarImagen(Imagen i) {
    Pedido("MostrarImagen");
    imagen = i;
    if (apuntarLoPasado) imagenes.push_back(i);
}

void VistaDeMentira::AbrirFinal(Final f) {
    Pedido("AbrirFinal");
    final = f;
}

void VistaDeMentira::Terminar() {
    Pedido("Terminar");
    ++terminaciones;
}

void VistaDeMentira::PonerOrden(std::string_view texto) {
    Pedido("PonerOrden");
    orden = texto;
}

void VistaDeMentira::Anunciar(std::string_view texto) {
    Pedido("Anunciar");
    if (apuntarLoPasado) anuncios.emplace_back(texto);
}

void VistaDeMentira::Avisar(std::string_view aviso) {
    Pedido("Avisar");
    if (apuntarLoPasado) avisos.emplace_back(aviso);
}

void VistaDeMentira::Transcribir(const std::vector<std::string>& lineas) {
    Pedido("Transcribir");
    if (apuntarLoPasado) transcritas.insert(transcritas.end(), lineas.begin(), lineas.end());
}

}  // namespace zarpon::pruebas

// Lo que comparten las pruebas de la sesión: una pantalla y un cajón de
// mentira que apuntan todo lo que se les pide.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "sesion/cajon.h"
#include "sesion/pantalla.h"

namespace zarpon::pruebas {

struct PantallaDeMentira : sesion::Pantalla {
    std::string Orden() const override { return orden; }
    void VaciarOrden() override { orden.clear(); }
    void BorrarLista() override { lista.clear(); }
    void AnadirLinea(std::string_view linea) override { lista.emplace_back(linea); }
    void MostrarImagen(Imagen i) override { imagen = i; }
    void AbrirFinal(Final f) override { final = f; }
    void Terminar() override { ++terminaciones; }
    void PonerOrden(std::string_view texto) override { orden = texto; }
    void Anunciar(std::string_view texto) override { anuncios.emplace_back(texto); }
    void Avisar(std::string_view aviso) override { avisos.emplace_back(aviso); }
    void Transcribir(const std::vector<std::string>& lineas) override {
        transcritas.insert(transcritas.end(), lineas.begin(), lineas.end());
    }

    std::string orden;
    std::vector<std::string> lista;
    Imagen imagen = Imagen::Titulo;
    std::optional<Final> final;
    int terminaciones = 0;
    std::vector<std::string> anuncios;
    std::vector<std::string> avisos;
    std::vector<std::string> transcritas;
};

// Un cajón en memoria que puede negarse a guardar, como un disco lleno.
struct CajonDeMentira : sesion::CajonEnMemoria {
    bool Escribir(std::string_view nombre, std::string_view texto) override {
        ++escrituras;
        return !lleno && CajonEnMemoria::Escribir(nombre, texto);
    }

    bool lleno = false;
    int escrituras = 0;
};

}  // namespace zarpon::pruebas

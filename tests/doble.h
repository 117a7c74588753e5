// Un frontal de pruebas que apunta todo lo que el motor le pide.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "motor/frontal.h"
#include "motor/juego.h"

namespace zarpon::pruebas {

class FrontalDeMentira : public Frontal {
public:
    std::string Orden() const override {
        ++lecturasDeOrden;
        return orden;
    }
    void VaciarOrden() override { orden.clear(); }
    void BorrarLista() override { lista.clear(); }
    void AnadirLinea(std::string_view linea) override { lista.emplace_back(linea); }
    void MostrarImagen(Imagen i) override {
        imagen = i;
        imagenes.push_back(i);
    }
    void AbrirFinal(Final f) override { final = f; }
    void Terminar() override { ++terminaciones; }

    std::string orden;
    std::vector<std::string> lista;
    Imagen imagen = Imagen::Titulo;
    std::vector<Imagen> imagenes;
    std::optional<Final> final;
    int terminaciones = 0;
    mutable int lecturasDeOrden = 0;
};

// Un reloj que marca lo que le digan.
struct RelojFijo {
    double segundos = 0.0;
    double operator()() const { return segundos; }
};

// Una hora a la que el sorteo entre n sale k.
double HoraQueSaca(int k, int n);

// El juego con su frontal y su reloj de pruebas, ya arrancado en la sala 1.
struct Partida {
    explicit Partida(std::string fichero = "partida.dat");

    // Escribe la orden y pulsa Intro.
    const std::vector<std::string>& Orden(std::string_view orden);
    // Pone la sala y el resto del estado sin pasar por el juego.
    void Poner(const Estado& estado) { juego.estado() = estado; }
    const Estado& estado() const { return juego.estado(); }

    FrontalDeMentira frontal;
    double hora = 0.0;
    Juego juego;
};

}  // namespace zarpon::pruebas

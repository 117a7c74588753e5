// Un frontal de pruebas que apunta todo lo que el motor le pide.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "juego/el_zarpon.h"
#include "motor/frontal.h"
#include "mundo/mundo.h"
#include "partida/partida.h"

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

// Una hora a la que el sorteo entre n (2 o 4) sale k. Las horas se sacaron a
// mano del generador (Azar.LasHorasDeLasPruebasSacanLoQueDicen lo comprueba);
// la de sacar 0 es la misma entre dos y entre cuatro.
double HoraQueSaca(int k, int n);

// El juego con su frontal y su reloj de pruebas, ya arrancado en la sala 1.
struct Partida {
    explicit Partida(std::string fichero = "partida.dat");

    // Escribe la orden y pulsa Intro.
    const std::vector<std::string>& Orden(std::string_view orden);
    // Sigue la partida con este estado, sin pasar por el juego: la lista y la
    // caja de órdenes se quedan como estaban.
    void Poner(const Estado& estado);
    const Estado& estado() const { return juego.estado(); }

    FrontalDeMentira frontal;
    double hora = 0.0;
    partida::Fichero fichero;

private:
    std::optional<ElZarpon> juego_;

public:
    // El juego de esta partida; Poner lo vuelve a montar en el mismo sitio.
    ElZarpon& juego;
};

}  // namespace zarpon::pruebas

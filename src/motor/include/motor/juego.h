// El motor: el estado, un turno, y lo que hace cada botón. Juega la aventura
// que le den, escribe en el frontal que le den y guarda donde le digan. Cada
// operación pública es un evento del jugador, con lo que trae: la orden que
// escribió o el botón que pulsó.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "motor/almacen.h"
#include "motor/aventura.h"
#include "motor/azar.h"
#include "motor/boton.h"
#include "motor/estado.h"
#include "motor/frontal.h"
#include "motor/regla.h"

namespace zarpon {

class Juego {
public:
    // La partida puede empezar ya avanzada (las pruebas y las medidas lo
    // hacen); el juego de verdad empieza con todo a cero.
    Juego(const Aventura& aventura, Frontal& frontal, Almacen& almacen,
          Reloj reloj = SegundosDesdeMedianoche, const Estado& estado = {});
    Juego(const Juego&) = delete;
    Juego& operator=(const Juego&) = delete;

    // Arranque: la primera sala y su descripción.
    void Arrancar();

    // El jugador ha escrito esta orden y ha pulsado Intro: cambia el dibujo
    // y juega el turno. Una orden entera que la lengua toma por un botón
    // hace lo que ese botón, y nada más.
    void Jugar(std::string_view orden);
    // El turno con esta orden, sin tocar el dibujo.
    void Interpretar(std::string_view orden);

    // El jugador ha pulsado este botón.
    void Pulsar(Boton boton);

    // Fin de la partida: se cierra todo y no se hace nada más.
    void Terminar();

    const Estado& estado() const { return estado_; }
    bool terminado() const { return terminado_; }
    // La regla que contestó al último evento, o ninguna si fue un botón, FIN,
    // mirar sin más o algo que nada entiende. El juego no la mira: está para
    // quien quiera saber qué reglas se disparan (las pruebas).
    const Regla* reglaDelTurno() const { return reglaDelTurno_; }

private:
    std::string Normalizar(std::string_view escrita) const;
    std::optional<Boton> BotonDeLaOrden(std::string_view escrita) const;
    const DatosSala* SalaActual() const;
    bool Cumple(const Regla& regla, std::string_view orden) const;
    bool EvaluarCadena(const std::vector<Regla>& reglas, std::string_view orden);
    void Ejecutar(const Efecto& efecto);
    void Escribir(Texto lineas);
    void EscribirVariante(const std::vector<Variante>& variantes);
    int Sortear(std::size_t opciones) const;

    void Limpiar();
    void IrAPantalla(Valor n);
    void Describir();
    void NoEntiendo();
    void MirarGenerico();
    void CambiarImagen();

    // Lo que hace cada botón.
    void Descripcion();
    void Salidas();
    void Objetos();
    void GuardarPartida();
    void CargarPartida();
    void Ayuda();

    const Aventura& aventura_;
    Frontal& frontal_;
    Almacen& almacen_;
    Reloj reloj_;
    Estado estado_;
    bool terminado_ = false;
    const Regla* reglaDelTurno_ = nullptr;
};

}  // namespace zarpon

// El motor: el estado, un turno, y lo que hace cada botón. Juega la aventura
// que le den, escribe en el frontal que le den y guarda donde le digan. Cada
// operación pública es un evento del jugador.
#pragma once

#include <string_view>
#include <vector>

#include "motor/almacen.h"
#include "motor/aventura.h"
#include "motor/azar.h"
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
    void Form_Load();

    // Intro en la caja de órdenes: cambia el dibujo y juega el turno.
    void PulsarIntro();
    // El turno con la orden que haya en la caja, sin tocar el dibujo.
    void Interpretar();

    void Command1_Click();  // DESCRIPCIÓN
    void Command2_Click();  // SALIDAS
    void Command3_Click();  // OBJETOS
    void Command4_Click();  // Fin del juego
    void Guardar_Click();   // Guardar Partida
    void Cargar_Click();    // Cargar Partida
    void Acercade_Click();  // Ayuda

    // Fin de la partida: se cierra todo y no se hace nada más.
    void Terminar();

    const Estado& estado() const { return estado_; }
    bool terminado() const { return terminado_; }

private:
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

    const Aventura& aventura_;
    Frontal& frontal_;
    Almacen& almacen_;
    Reloj reloj_;
    Estado estado_;
    bool terminado_ = false;
};

}  // namespace zarpon

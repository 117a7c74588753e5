// El motor: el estado, un turno, y las operaciones de salida que usan todas
// las reglas. Cada operación pública es un evento del jugador.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "motor/azar.h"
#include "motor/estado.h"
#include "motor/frontal.h"
#include "motor/regla.h"

namespace zarpon {

inline constexpr const char* kFicheroPartida = "partida.dat";

class Juego {
public:
    explicit Juego(Frontal& frontal, Reloj reloj = SegundosDesdeMedianoche,
                   std::filesystem::path partida = kFicheroPartida);

    // Arranque: pantalla := 1 y su descripción.
    void Form_Load();

    // Intro en la caja de órdenes: cambia el dibujo y juega el turno.
    void PulsarIntro();

    void Command1_Click();  // DESCRIPCIÓN
    void Command2_Click();  // SALIDAS
    void Command3_Click();  // OBJETOS
    void Command4_Click();  // Fin del juego
    void Guardar_Click();   // Guardar Partida
    void Cargar_Click();    // Cargar Partida
    void Acercade_Click();  // Ayuda

    // Un turno con la orden que haya en la caja.
    void Interpretar();

    // Las operaciones que comparten todas las salas.
    void Limpiar();
    void IrAPantalla(Valor n);
    void Describir();
    void NoEntiendo();
    void MirarGenerico();
    void CambiarImagen();

    // Fin de la partida: se cierra todo y no se hace nada más.
    void Terminar();

    const Estado& estado() const { return estado_; }
    Estado& estado() { return estado_; }
    bool terminado() const { return terminado_; }

private:
    bool Cumple(const Regla& regla, std::string_view orden) const;
    void Ejecutar(const Efecto& efecto);
    bool EvaluarCadena(const std::vector<Regla>& reglas, std::string_view orden);
    void Escribir(Texto lineas);
    void EscribirVariante(const std::vector<Variante>& variantes);
    int Sortear(int opciones) const;

    Frontal& frontal_;
    Reloj reloj_;
    std::filesystem::path partida_;
    Estado estado_;
    bool terminado_ = false;
};

}  // namespace zarpon

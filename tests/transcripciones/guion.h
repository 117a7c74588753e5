// Partidas enteras, orden a orden, con todo lo que escribe el juego.
//
// Cada fichero .txt de esta carpeta es una partida: unas líneas de comentario
// que empiezan por «# », la lista al arrancar, y después cada orden tras «> »
// seguida de la lista tal como queda. Las órdenes que empiezan por «:» pulsan
// un botón, como en zarpon-texto. El reloj del azar está fijo, así que las
// respuestas al azar salen siempre iguales.
//
// Las juegan el motor con su doble (aquí y en WebAssembly bajo Node) y la
// página con un DOM de mentira; todos tienen que escribir lo mismo.
//
// Para rehacerlas tras cambiar un texto: cmake --build build --target regenerar-transcripciones
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "motor/frontal.h"

namespace zarpon::pruebas {

inline constexpr double kHoraFija = 36000.0;

struct Guion {
    std::vector<std::string> comentarios;
    std::vector<std::string> ordenes;
};

Guion LeerGuion(const std::filesystem::path& fichero);
std::string Contenido(const std::filesystem::path& fichero);
// Las transcripciones de la carpeta, en orden.
std::vector<std::filesystem::path> Transcripciones(const std::filesystem::path& carpeta);
// El nombre de prueba de una transcripción.
std::string NombreDePrueba(const std::filesystem::path& fichero);

// Quien juega el guion.
class Jugador {
public:
    virtual ~Jugador() = default;
    virtual std::vector<std::string> Lista() = 0;
    // Una orden, o una línea «:boton».
    virtual void Jugar(const std::string& orden) = 0;
    virtual std::optional<Final> FinalAbierto() = 0;
    virtual bool Terminado() = 0;
};

// Juega el guion y escribe la transcripción entera.
std::string Transcribir(const Guion& guion, Jugador& jugador);

// El motor con su doble de pruebas, con la partida guardada en `partida`.
std::string TranscribirConElMotor(const Guion& guion, const std::filesystem::path& partida);

}  // namespace zarpon::pruebas

// Partidas enteras, evento a evento, con todo lo que escribe el juego.
//
// Cada fichero .txt de esta carpeta es una partida escrita como la
// transcripción de un jugador (la de zarpon-texto --transcripcion, la que se
// descarga en la página o se guarda en la ventana): lo que hay en la lista al
// arrancar y después cada evento en una línea que empieza por «> », con lo
// que el juego escribe por él debajo. Un evento es una orden, tal cual se
// escribió («> coger churro»), o un botón, con su rótulo entre corchetes
// («> [OBJETOS ]», «> [Guardar Partida]», «> [Deshacer]»). Debajo va lo que
// el evento deja escrito en la lista: si la vació, todo lo que queda; si no,
// sólo las líneas que añadió (tras Ayuda, ninguna). Si abre una ventana del
// final, siguen su titular y su párrafo; tras FIN, nada.
//
// Lo único que las de esta carpeta añaden a la de un jugador son las líneas
// de comentario del principio, que empiezan por «# ». Así, la transcripción
// de cualquier partida jugada se puede traer aquí tal cual. El reloj del azar
// está fijo, así que las respuestas al azar salen siempre iguales.
//
// Las juegan el motor con su doble (aquí y en WebAssembly bajo Node), la
// sesión y la página con un DOM de mentira; todos tienen que escribir lo mismo.
//
// Para rehacerlas tras cambiar un texto: cmake --build build --target regenerar-transcripciones
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "doble.h"
#include "idioma/lenguas.h"
#include "motor/boton.h"
#include "motor/frontal.h"
#include "mundo/traduccion.h"

namespace zarpon::pruebas {

inline constexpr double kHoraFija = 36000.0;

// Un evento del jugador: una orden escrita, un botón o deshacer.
struct Paso {
    enum class Tipo { Orden, Boton, Deshacer };
    Tipo tipo = Tipo::Orden;
    std::string orden = {};                   // con Tipo::Orden
    Boton boton = Boton::Objetos;  // con Tipo::Boton
};

// La línea del evento, sin el «> » de delante: la orden, o el rótulo (en la
// lengua de la edición) entre corchetes.
std::string Linea(const Paso& paso, const mundo::Edicion& edicion = mundo::EdicionOriginal());
// Y al revés: una línea que es un rótulo entre corchetes (el castellano o el
// de la edición) es ese botón.
Paso LeerPaso(const std::string& linea, const mundo::Edicion& edicion = mundo::EdicionOriginal());

struct Guion {
    std::vector<std::string> comentarios;
    std::vector<Paso> pasos;
};

Guion LeerGuion(const std::filesystem::path& fichero, const mundo::Edicion& edicion = mundo::EdicionOriginal());
std::string Contenido(const std::filesystem::path& fichero);
// Las transcripciones de la carpeta, en orden.
std::vector<std::filesystem::path> Transcripciones(const std::filesystem::path& carpeta);
// El nombre de prueba de una transcripción.
std::string NombreDePrueba(const std::filesystem::path& fichero);

// Las transcripciones de una lengua que no es el castellano van en la
// carpeta de su código (en/): ésta es la lengua (de la tabla de las pruebas)
// en que se juega la de ese fichero.
const idioma::Lengua& LenguaDe(const std::filesystem::path& fichero);
// La lengua de ese código en la tabla de las pruebas.
const idioma::Lengua& LaLengua(std::string_view codigo);

// La edición de una lengua, con su catálogo incluido: lo que la prueba pasa
// a quien juega.
class EnLengua {
public:
    explicit EnLengua(const idioma::Lengua& lengua);
    EnLengua(const EnLengua&) = delete;
    EnLengua& operator=(const EnLengua&) = delete;

    const mundo::Edicion& edicion() const { return edicion_; }
    operator const mundo::Edicion&() const { return edicion_; }

private:
    mundo::Edicion edicion_;
};

// El camino ganador: las órdenes de la transcripción 01, de la churrería a
// la ventana de la victoria (la última, SALTAR, la abre).
std::vector<std::string> CaminoGanador();

// Quien juega el guion.
class Jugador {
public:
    virtual ~Jugador() = default;
    // La lista a la vista, tal como la apunta el doble. Transcribir deja una
    // marca al final antes de cada evento: si sigue ahí después, el evento no
    // vació la lista y sólo escribió lo que va detrás de la marca.
    virtual std::vector<std::string>& Lista() = 0;
    virtual void Jugar(const Paso& paso) = 0;
    virtual std::optional<Final> FinalAbierto() = 0;
    virtual bool Terminado() = 0;
};

// Juega el guion y escribe la transcripción entera, con los finales en la
// lengua de la edición.
std::string Transcribir(const Guion& guion, Jugador& jugador, const mundo::Edicion& edicion = mundo::EdicionOriginal());

// El motor con su doble de pruebas, con la partida guardada en `partida`. El
// motor solo no sabe deshacer: un guion con «> [Deshacer]» lanza.
class JugadorDelMotor : public Jugador {
public:
    explicit JugadorDelMotor(const std::filesystem::path& partida,
                             const mundo::Edicion& edicion = mundo::EdicionOriginal());

    std::vector<std::string>& Lista() override { return p_.frontal.lista; }
    void Jugar(const Paso& paso) override;
    std::optional<Final> FinalAbierto() override { return p_.frontal.final; }
    bool Terminado() override { return p_.juego.terminado(); }

    // El juego que juega: las pruebas miran qué regla contestó a cada evento.
    const ElZarpon& juego() const { return p_.juego; }

private:
    Partida p_;
};

// El guion jugado por JugadorDelMotor.
std::string TranscribirConElMotor(const Guion& guion, const std::filesystem::path& partida,
                                  const mundo::Edicion& edicion = mundo::EdicionOriginal());

}  // namespace zarpon::pruebas

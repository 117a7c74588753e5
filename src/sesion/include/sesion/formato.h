// El registro de la sesión en texto, y de vuelta: escribe y lee los trozos
// de la versión 2 y lee los de la versión 1. Sólo textos y eventos: dónde se
// guardan los trozos, cuándo se sella uno y cuándo se olvida, es cosa de
// trozos.h.
//
// Se guardan órdenes y estados, no pantallas enteras: cada línea distinta que
// escribe el juego se guarda una vez por trozo y los eventos la citan por su
// número, y el estado sólo se escribe cuando cambia.
//
// Se guarda en texto, una línea por evento, en trozos que el cajón guarda
// como quiera (cajon.h): los eventos más recientes van en el trozo vivo, al
// que cada evento añade sus líneas; cuando tiene kEventosPorTrozo eventos
// (trozos.h) se sella (se escribe aparte, entero y una sola vez) y el vivo
// vuelve a empezar. Cada trozo se lee solo, sin los demás: define sus líneas
// de texto y, si no empieza por el inicio de la partida, dice cómo estaba
// todo antes de su primer evento. Así un trozo que falte o esté roto se
// lleva sólo sus eventos, y recortar la sesión es olvidar su trozo sellado
// más antiguo.
//
// El trozo vivo:
//
//   zarpon-sesion 2
//   trozos <cuántos> <número>:<huella> ...     los sellados, del más antiguo
//   <cuerpo>
//
// Un trozo sellado:
//
//   zarpon-sesion-trozo 2
//   <cuerpo>
//
// El cuerpo, una línea por renglón, los campos separados por tabuladores,
// y \\, \t, \n y \r escapados dentro de los textos:
//
//   T <texto>          una línea que escribe el juego; la primera T del
//                      trozo es la línea 0, la siguiente la 1 ...
//   P <dibujo> <estado> <líneas>
//                      cómo estaba todo antes del primer evento del trozo;
//                      sólo si ese evento no es un inicio
//   E <tipo> <botón> <recorte> <texto> <dibujo> <estado> <borró> <final> <líneas>
//
//   tipo     I (inicio de la partida), O (una orden), B (un botón) o D
//            (deshacer)
//   botón    con B, su nombre: objetos, descripcion, salidas, guardar,
//            cargar, ayuda o fin; si no, -
//   recorte  con I, 1 si ahí empieza lo que queda de una sesión recortada;
//            si no, 0
//   texto    la orden; con cargar, lo que había en la caja
//   dibujo   1 el retrato, 2 el título, 3 la ayuda
//   estado   los nueve valores separados por comas, o = si es el mismo que
//            el del evento anterior del trozo
//   borró    1 si el evento vació la lista
//   final    - (de una ventana del final no se vuelve: no se guarda)
//   líneas   los números de las líneas escritas desde el último vaciado,
//            separados por espacios
//
// Por ejemplo, una partida nueva con una orden:
//
//   zarpon-sesion 2
//   trozos 0
//   T	Estás en la churrería ...
//   E	I	-	0		2	0,0,0,0,1,0,0,0,0	1	-	0
//   T	Vale, he cogido un churro
//   E	O	-	0	coger churro	1	0,0,0,0,1,1,0,0,0	1	-	1
//
// Una línea a medias al final (un programa matado, un disco lleno, un corte
// de luz) se salta: se retoma en el último evento entero. Los registros de
// la versión 1 («zarpon-sesion 1»), con los números de las líneas comunes a
// todos los trozos, los botones por su posición y el recorte como texto
// «R», se siguen leyendo, y se reescriben en la versión 2.
//
// Lo que la transcripción cita de cada evento en la lengua en que se dijo
// (Evento::dicho) no se guarda: el formato es el mismo con una lengua que
// con otra.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "sesion/registro.h"

namespace zarpon::sesion::formato {

inline constexpr std::string_view kCabeceraViva = "zarpon-sesion 2";
inline constexpr std::string_view kCabeceraSellada = "zarpon-sesion-trozo 2";

// Un FNV-1a de 64 bits en dieciséis cifras hexadecimales: basta para notar
// un trozo que no es el que se selló.
std::string Huella(std::string_view texto);

// Lo que se sabe del trozo que se está leyendo o escribiendo: el número en
// el registro de cada línea suya, y al revés.
struct Locales {
    std::vector<std::uint32_t> ids;
    std::unordered_map<std::uint32_t, std::uint32_t> numeros;
};

// --- La versión 2 ---

// Añade a `salida` el cuerpo de los eventos [desde, hasta) del registro, en
// el trozo que empieza en el evento `inicioDelTrozo` y que ya define las
// líneas de `locales` (que crece con las que define ahora).
void EscribirCuerpo(const Registro& registro, std::size_t desde, std::size_t hasta, std::size_t inicioDelTrozo,
                    Locales& locales, std::string& salida);

// Un sellado que nombra el vivo: su número y su huella.
struct Nombrado {
    std::size_t numero = 0;
    std::string huella;
};
// Las dos primeras líneas del vivo, con los sellados que nombra.
std::string CabeceraViva(const std::vector<Nombrado>& sellados);
// Un sellado entero, con su cabecera.
std::string Sellado(std::string_view cuerpo);

// El vivo leído: los sellados que nombra, en orden, y su cuerpo.
struct Vivo {
    std::vector<Nombrado> sellados;
    std::string_view cuerpo;
};
// Nada si no es un vivo de la versión 2 o su cabecera no se entiende.
std::optional<Vivo> LeerVivo(std::string_view vivo);
// El cuerpo de un sellado; nada si no lleva la cabecera de la versión 2.
std::optional<std::string_view> CuerpoSellado(std::string_view sellado);

enum class Trozo { Entero, Cortado };
// Lee un cuerpo y añade sus eventos al registro; tras un hueco (lo anterior
// no está o no sigue), empieza por lo que su P dice. Lee hasta el primer
// renglón que no esté entero y bien; lo leído hasta ahí queda en el
// registro. Las líneas del trozo quedan en `locales`.
Trozo LeerCuerpo(std::string_view cuerpo, bool hueco, Registro& registro, Locales& locales);

// --- La versión 1 ---

bool EsVersionUno(std::string_view vivo);
// Las huellas de los sellados 1 ... n que nombra un vivo de la versión 1, o
// nada si su cabecera no se entiende.
std::optional<std::vector<std::string_view>> SelladosV1(std::string_view vivo);
// Añaden al registro los eventos de un trozo de la versión 1, que se lee
// entero o nada: falso si algo no está bien. Los sellados van antes que el
// vivo, en orden.
bool LeerSelladoV1(std::string_view sellado, Registro& registro);
bool LeerVivoV1(std::string_view vivo, Registro& registro);

}  // namespace zarpon::sesion::formato

// Referencias lentas y a la vista contra las que se comparan el comparador de
// órdenes y el lector de la partida guardada, más lo que el juego puede
// escribir y los valores que puede dar a cada variable.
//
// Están escritas a partir de las reglas del juego, no copiando el código de
// src/: cuanto más tontas, mejor se ve que están bien.
#pragma once

#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "motor/estado.h"

namespace zarpon::referencia {

// --- El comparador de órdenes -------------------------------------------

// Mayúsculas: a-z y las minúsculas latinas con acento (à…þ salvo ÷, y ÿ).
// Todo lo demás, byte a byte, tal como viene.
std::string Mayusculas(std::string_view texto);

// Mayúsculas y después las sustituciones de la tabla del mundo, una tras otra.
std::string Normalizar(std::string_view orden);

// Las palabras del patrón: cada una con el espacio que la termina.
std::vector<std::string> Palabras(std::string_view patron);

// ¿Está cada palabra del patrón (en mayúsculas) en la orden ya normalizada,
// en alguna posición?
bool CoincideNormalizada(std::string_view patron, std::string_view normalizada);

// Lo mismo con las palabras del patrón ya sacadas (de un patrón en mayúsculas).
bool CoincidenPalabras(const std::vector<std::string>& palabras, std::string_view normalizada);

// Lo mismo con la orden tal como se escribió.
bool Coincide(std::string_view patron, std::string_view orden);

// Todos los patrones que usa el juego: los de las doce salas, la regla previa,
// la cola común, FIN y MIRAR. Sin repetidos.
std::vector<std::string> PatronesDelJuego();

// Patrones con las trampas del comparador (palabras que la tabla cambia,
// palabras sueltas, tres palabras), por si alguna sala aún no los tiene.
std::vector<std::string> PatronesDificiles();

// --- La partida guardada --------------------------------------------------

// El resultado de leer partida.dat: los valores que se llegaron a asignar, en
// orden, y si se leyeron los nueve.
struct Lectura {
    std::vector<Valor> valores;
    bool completa = false;
};

// El lector mira como mucho estos bytes: si los nueve valores no acaban antes,
// la carga falla sin leer más. Una partida que escribe el juego ocupa menos de
// cien; lo que venga detrás del noveno valor no importa.
inline constexpr std::size_t kMaximoDeBytesLeidos = 64 * 1024;

Lectura LeerPartida(std::string_view contenido);

// Asigna al estado los valores leídos, en el orden de declaración.
void Aplicar(const Lectura& lectura, Estado& estado);

// --- Lo que el juego puede producir ---------------------------------------

// Cada línea que el juego puede escribir en la lista: descripciones,
// salidas y respuestas de las doce salas, la regla previa, la cola común, las
// respuestas al azar, OBJETOS y los mensajes de la partida guardada.
const std::set<std::string, std::less<>>& TextosDelJuego();

// Lo que escribe el juego fuera de la lista en el terminal: la ayuda y los
// textos de los dos finales.
const std::set<std::string, std::less<>>& TextosDelTerminal();

// Las líneas de lo que escribe el terminal (quitado el indicador «> » de
// delante) que no son ni de la lista ni del terminal. Vacío si todo es suyo.
std::vector<std::string> LineasAjenas(std::string_view salida);

// ¿Puede el juego, jugando, dejar esta variable con este valor? Objetos 0 a 2,
// la tapa 0 o 1, el contador de la revista 0 a 32767, la pantalla 1 a 12.
bool ValorPosible(Variable variable, Valor valor);

// El nombre de una variable, para los mensajes.
std::string_view Nombre(Variable variable);

// Los nueve valores del estado en una línea, para los mensajes.
std::string Describir(const Estado& estado);

}  // namespace zarpon::referencia

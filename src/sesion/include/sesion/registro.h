// El registro de una sesión: cada evento del jugador con lo que dejó en
// pantalla. De él salen deshacer, retomar la partida tras una interrupción y
// la transcripción.
//
// Se guardan órdenes y estados, no pantallas enteras: cada línea distinta que
// escribe el juego se guarda una vez por trozo y los eventos la citan por su
// número, y el estado sólo se escribe cuando cambia.
//
// Se guarda en texto, una línea por evento, en trozos que el cajón guarda
// como quiera (cajon.h): los eventos más recientes van en el trozo vivo, al
// que cada evento añade sus líneas; cuando tiene kEventosPorTrozo eventos se
// sella (se escribe aparte, entero y una sola vez) y el vivo vuelve a
// empezar. Cada trozo se lee solo, sin los demás: define sus líneas de texto
// y, si no empieza por el inicio de la partida, dice cómo estaba todo antes
// de su primer evento. Así un trozo que falte o esté roto se lleva sólo sus
// eventos, y recortar la sesión es olvidar su trozo sellado más antiguo.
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
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "motor/estado.h"
#include "motor/frontal.h"
#include "mundo/traduccion.h"
#include "sesion/cajon.h"
#include "motor/boton.h"
#include "sesion/botones.h"
#include "sesion/textos.h"

namespace zarpon::sesion {

struct Evento {
    enum class Tipo : char {
        Inicio = 'I',    // la sala 1 de una partida nueva, o el recorte
        Orden = 'O',     // Intro con una orden
        Boton = 'B',     // uno de los siete botones
        Deshacer = 'D',  // vuelta a como estaba antes del último paso
    };
    Tipo tipo = Tipo::Inicio;
    Boton boton = Boton::Objetos;  // sólo con Tipo::Boton
    // Sólo con Tipo::Inicio: lo de antes de aquí ya no está.
    bool recorte = false;
    // La orden; con Cargar Partida, lo que había en la caja.
    std::string texto;
    Estado estado;                   // el estado al acabar el evento
    Imagen imagen = Imagen::Titulo;  // el dibujo a la vista al acabar
    bool borro = false;              // el evento vació la lista
    std::vector<std::uint32_t> lineas;  // las escritas desde el último vaciado
    std::optional<Final> final;      // el evento abrió una ventana del final

    // Un paso es lo que se puede deshacer: una orden o una carga.
    bool EsPaso() const {
        return tipo == Tipo::Orden || (tipo == Tipo::Boton && boton == Boton::Cargar);
    }
};

class Registro {
public:
    // Cuántos eventos van en cada trozo del registro guardado.
    static constexpr std::size_t kEventosPorTrozo = 64;
    // Pasado este tamaño guardado (o el tope del cajón, si es otro), se
    // olvida el trozo sellado más antiguo.
    static constexpr std::size_t kTope = Cajon::kTopeDeLaSesion;

    // Cómo salió leer la sesión guardada.
    enum class Lectura {
        Nada,         // no había ninguna
        Entera,       // se leyó entera
        ConPerdidas,  // se leyó, pero algo se ha perdido
        Ilegible,     // había algo, pero no se pudo leer ningún evento
    };
    struct Leido;

    // El número de una línea de texto; la primera vez se le da uno nuevo.
    std::uint32_t Id(std::string_view linea);
    const std::string& Linea(std::uint32_t id) const { return lineas_[id]; }

    void Anadir(Evento evento);
    const std::vector<Evento>& eventos() const { return eventos_; }
    bool vacio() const { return eventos_.empty(); }

    // Las líneas que había en la lista al acabar el evento i.
    std::vector<std::uint32_t> ListaTras(std::size_t i) const;
    // Los pasos que se pueden deshacer, del más antiguo al más reciente.
    const std::vector<std::size_t>& pasos() const { return pasos_; }
    // Las órdenes jugadas, en orden, para el historial de las flechas.
    std::vector<std::string> Ordenes() const;

    // Las líneas de la transcripción del evento i, con los rótulos y el
    // final en la lengua de esa edición.
    std::vector<std::string> Transcribir(std::size_t i, const mundo::Edicion& edicion) const;

    // Guarda lo que falte tras añadir eventos: añade sus líneas al vivo,
    // sella el vivo si se ha llenado y olvida el sellado más antiguo si se
    // ha pasado del tope. Nunca más de un trozo sellado y un vivo por
    // evento. Falso si el cajón no pudo.
    bool Guardar(Cajon& cajon);
    // Borra del cajón todo lo de esta sesión.
    void Olvidar(Cajon& cajon);
    // Quita del cajón lo que este registro no nombra: sellados de más y
    // temporales de un programa matado.
    void Limpiar(Cajon& cajon) const;

    // Lee la sesión guardada: todos los eventos enteros que se puedan leer.
    // Si se perdió algo, o era de la versión 1, el próximo Guardar la
    // vuelve a escribir entera.
    static Leido Leer(Cajon& cajon);

    // Para las pruebas y las medidas: el registro tal como se guarda.
    std::size_t bytesGuardados() const;

private:
    struct Sellado {
        std::size_t numero = 0;
        std::string huella;
        std::size_t bytes = 0;
        std::size_t eventos = 0;  // cuántos de eventos_ salen de él
    };
    // Lo que se sabe del trozo que se está leyendo o escribiendo: el número
    // de cada línea suya en lineas_, y al revés.
    struct Locales {
        std::vector<std::uint32_t> ids;
        std::unordered_map<std::uint32_t, std::uint32_t> numeros;
    };
    enum class Trozo { Entero, Cortado };

    void Serializar(std::size_t desde, std::size_t hasta, std::size_t inicioDelTrozo, Locales& locales,
                    std::string& salida) const;
    std::string Cabecera() const;
    // Lee el cuerpo de un trozo; tras un hueco (lo anterior no está o no
    // sigue), empieza por lo que su P dice. Lee hasta el primer renglón que
    // no esté entero y bien.
    // Las líneas del trozo quedan en `leidas`, si se pide.
    Trozo LeerCuerpo(std::string_view cuerpo, bool hueco, Locales* leidas = nullptr);
    bool LeerTrozoV1(std::string_view texto, std::string_view cabecera);
    static Leido LeerV1(Cajon& cajon, const std::string& vivo);
    // Escribe de nuevo todo el registro, con sellados nuevos.
    bool Reescribir(Cajon& cajon);
    // Olvida el trozo sellado más antiguo: lo que queda empieza en un inicio
    // recortado.
    void SoltarPrimerSellado();
    void RehacerPasos();
    Evento Situacion(std::size_t i) const;

    std::vector<std::string> lineas_;
    std::unordered_map<std::string, std::uint32_t> ids_;
    std::vector<Evento> eventos_;
    std::vector<std::size_t> pasos_;

    // Lo que ya está sellado en el cajón, y el número del próximo.
    std::vector<Sellado> sellados_;
    std::size_t eventosSellados_ = 0;
    std::size_t siguienteSellado_ = 1;
    // El cuerpo del vivo tal como está en el cajón, hasta el evento enVivo_.
    std::string cuerpoVivo_;
    Locales localesVivo_;
    std::size_t enVivo_ = 0;
    std::size_t bytesVivo_ = 0;
    // El vivo del cajón es exactamente la cabecera y cuerpoVivo_: lo nuevo
    // se le puede añadir.
    bool vivoAlDia_ = false;
    // Lo guardado no es lo de este registro: hay que escribirlo todo.
    bool reescribir_ = false;
};

struct Registro::Leido {
    Lectura lectura = Lectura::Nada;
    std::optional<Registro> registro;  // con Entera y ConPerdidas
};

}  // namespace zarpon::sesion

// El registro de una sesión: cada evento del jugador con lo que dejó en
// pantalla. De él salen deshacer, retomar la partida tras una interrupción y
// la transcripción.
//
// Se guardan órdenes y estados, no pantallas enteras: cada línea distinta que
// escribe el juego se guarda una vez y los eventos la citan por su número, y
// el estado sólo se escribe cuando cambia. Diez mil órdenes caben en unos
// cientos de KiB.
//
// En texto, una línea por evento, en trozos: los eventos más recientes van en
// el trozo vivo («sesion»), al que cada evento añade su línea y que nunca
// pasa de kEventosPorTrozo eventos; los anteriores, en trozos sellados
// («sesion.1», «sesion.2» ...) que se escriben una vez. Al sellar, el vivo
// se escribe de nuevo entero, de una vez. El trozo vivo dice
// cuántos sellados hay y la huella de cada uno, así que un trozo que falte,
// sobre o no cuadre se nota al leer.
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
    // La orden; con Cargar Partida, lo que había en la caja; con Inicio, "R"
    // si la sesión se recortó ahí.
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
    // Pasado este tamaño guardado, se olvida la primera mitad de la sesión.
    static constexpr std::size_t kTope = 1024 * 1024;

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

    // Las líneas de la transcripción del evento i.
    std::vector<std::string> Transcribir(std::size_t i) const;

    // Guarda lo que falte tras añadir eventos: sella un trozo si el vivo se
    // ha llenado, recorta si se ha pasado del tope, y reescribe el vivo.
    // Falso si el cajón no pudo.
    bool Guardar(Cajon& cajon);
    // Borra del cajón todo lo de esta sesión.
    void Olvidar(Cajon& cajon);

    // Lee una sesión guardada. Nada si no hay ninguna; nada también si algo
    // no cuadra (falta o sobra un trozo, una versión que no es esta, una
    // línea rota): mejor empezar de nuevo que retomar media partida.
    static std::optional<Registro> Leer(Cajon& cajon, bool& habia);

    // Para las pruebas y las medidas: el registro tal como se guarda.
    std::size_t bytesGuardados() const;

private:
    // Los eventos [desde, hasta) de un trozo que empieza en el evento
    // `inicioDelTrozo`.
    std::string Serializar(std::size_t desde, std::size_t hasta, std::size_t inicioDelTrozo) const;
    bool LeerTrozo(std::string_view texto, std::string_view cabecera);
    void Recortar();

    std::vector<std::string> lineas_;
    std::unordered_map<std::string, std::uint32_t> ids_;
    std::vector<Evento> eventos_;
    // Cuántas líneas de texto había definidas al acabar cada evento.
    std::vector<std::uint32_t> lineasTras_;
    std::vector<std::size_t> pasos_;

    // Lo que ya está sellado en el cajón.
    std::size_t eventosSellados_ = 0;
    std::vector<std::string> huellas_;
    std::vector<std::size_t> tamanosSellados_;
    std::size_t bytesVivo_ = 0;
    // Los eventos del trozo vivo ya escritos en texto, para no rehacerlos en
    // cada evento: hasta `enVivo_`.
    std::string cuerpoVivo_;
    std::size_t enVivo_ = 0;
    // El trozo vivo del cajón es exactamente la cabecera y cuerpoVivo_: lo
    // nuevo se le puede añadir.
    bool vivoAlDia_ = false;
};

}  // namespace zarpon::sesion

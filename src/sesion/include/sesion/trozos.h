// El registro de la sesión guardado en un cajón, en trozos (el formato, en
// formato.h): el trozo vivo, al que cada evento añade sus líneas; sellar el
// vivo cada kEventosPorTrozo eventos; olvidar el sellado más antiguo pasado
// el tope; quitar del cajón lo que no se nombra; y leerlo todo de vuelta,
// con lo que se pueda leer si algo se ha perdido.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "sesion/cajon.h"
#include "sesion/formato.h"
#include "sesion/registro.h"

namespace zarpon::sesion {

class Trozos {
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

    // Guarda lo que falte tras añadir eventos al registro: añade sus líneas
    // al vivo, sella el vivo si se ha llenado y olvida el sellado más antiguo
    // si se ha pasado del tope; entonces el registro empieza en un inicio
    // recortado (Registro::Recortar). Nunca más de un trozo sellado y un
    // vivo por evento. Falso si el cajón no pudo.
    bool Guardar(Registro& registro, Cajon& cajon);
    // Lo que se dio por guardado puede no estar en el cajón: el próximo
    // Guardar lo escribe todo de nuevo.
    void GuardarEnteroLaProxima() { reescribir_ = true; }
    // Borra del cajón todo lo de esta sesión.
    void Olvidar(Cajon& cajon);
    // Quita del cajón lo que no se nombra: sellados de más y temporales de
    // un programa matado.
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
        std::size_t eventos = 0;  // cuántos eventos del registro salen de él
    };

    std::string Cabecera() const;
    static Leido LeerV1(Cajon& cajon, const std::string& vivo);
    // Escribe de nuevo todo el registro, con sellados nuevos.
    bool Reescribir(const Registro& registro, Cajon& cajon);
    // Olvida el trozo sellado más antiguo: lo que queda empieza en un inicio
    // recortado.
    void SoltarPrimerSellado(Registro& registro);

    // Lo que ya está sellado en el cajón, y el número del próximo.
    std::vector<Sellado> sellados_;
    std::size_t eventosSellados_ = 0;
    std::size_t siguienteSellado_ = 1;
    // El cuerpo del vivo tal como está en el cajón, hasta el evento enVivo_.
    std::string cuerpoVivo_;
    formato::Locales localesVivo_;
    std::size_t enVivo_ = 0;
    std::size_t bytesVivo_ = 0;
    // El vivo del cajón es exactamente la cabecera y cuerpoVivo_: lo nuevo
    // se le puede añadir.
    bool vivoAlDia_ = false;
    // Lo guardado no es lo del registro: hay que escribirlo todo.
    bool reescribir_ = false;
};

struct Trozos::Leido {
    Lectura lectura = Lectura::Nada;
    std::optional<Registro> registro;  // con Entera y ConPerdidas
    // Lo que se sabe de cómo está guardado, para seguir guardando.
    Trozos trozos;
};

}  // namespace zarpon::sesion

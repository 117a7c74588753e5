// Lo que la página guarda en el navegador. La partida: el mismo texto de
// partida.dat que escribe el juego de escritorio, guardado en el localStorage
// de la página con la clave «partida.dat». La sesión: bajo claves que
// empiezan por «zarpon.». Cada copia del juego en el mismo servidor guarda
// las suyas: en una carpeta, las claves llevan la carpeta delante
// («/zarpon/partida.dat», «/zarpon/zarpon.sesion»); en la raíz del sitio, nada.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "motor/almacen.h"
#include "motor/estado.h"
#include "sesion/cajon.h"

namespace zarpon::web {

// Lo que llevan delante las claves de esta copia del juego en el
// almacenamiento del navegador: "" en la raíz del sitio, la carpeta con sus
// barras en otro sitio ("/zarpon/").
std::string PrefijoDeClaves();

class AlmacenNavegador : public Almacen {
public:
    // Escribe la línea de partida.dat. Falso si el navegador no la guarda
    // (sin espacio, o con el almacenamiento de los sitios desactivado).
    bool Guardar(const Estado& estado) override;

    // Lee los nueve valores con las reglas de siempre, asignando cada uno al
    // leerlo. Verdadero sólo si se leyeron los nueve.
    bool Cargar(Estado& estado) override;

    // El texto guardado tal cual, o nada si no hay partida (o no se puede
    // leer el almacenamiento).
    std::optional<std::string> Texto() const;

    // Una partida.dat abierta desde el disco, para la próxima Cargar. Si tiene
    // sus nueve valores pasa a ser la partida guardada (si el navegador la
    // deja guardar) y Cargar la lee a ella; si no, Cargar no lee nada y falla
    // sin tocar el estado. Falso si no se puede leer como partida.
    bool Abrir(std::string_view contenido);

private:
    // Lo que leerá la próxima Cargar en vez del almacenamiento.
    std::optional<std::string> abierta_;
};

// La sesión en localStorage: cada nombre, con «zarpon.» delante; el vivo
// en «zarpon.sesion» y el sellado n en «zarpon.sesion.n». Lo que sobre
// (sellados que el vivo ya no nombra) lo quita Limpiar, como en el disco.
class CajonNavegador : public sesion::Cajon {
public:
    std::optional<std::string> Leer(std::string_view nombre) override;
    bool Escribir(std::string_view nombre, std::string_view texto) override;
    // Lo nuevo de cada evento va detrás de lo que ya hay sin pasar por el
    // C++ lo de antes: el turno no copia el trozo vivo entero dos veces.
    bool Anadir(std::string_view nombre, std::string_view texto) override;
    void Borrar(std::string_view nombre) override;
    std::vector<std::string> Nombres() override;
};

}  // namespace zarpon::web

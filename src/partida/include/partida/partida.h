// La partida guardada: una línea de texto con los nueve valores del estado,
// en su orden de declaración, terminada en CR LF.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "motor/almacen.h"
#include "motor/estado.h"

namespace zarpon::partida {

// La línea tal como se escribe: cada valor con su signo o un espacio delante.
std::string Linea(const Estado& estado);

// Escribe primero en un temporal de la misma carpeta, lo pasa al disco y lo
// renombra encima (EscribirEntero, escritura.h): si algo falla, la partida
// que hubiera sigue intacta. Falso si no se pudo.
// Una partida que ya estaba conserva sus permisos; una nueva tiene los de
// cualquier fichero nuevo (0666 menos la umask). Si el fichero es un enlace
// simbólico, se escribe en su destino y el enlace sigue siendo un enlace.
bool Guardar(const Estado& estado, const std::filesystem::path& fichero);

struct Lectura {
    bool completa = false;  // se leyeron los nueve
    int leidos = 0;         // cuántos se llegaron a asignar
};

// Lee y asigna valor a valor: si falla a medias, los valores ya leídos se
// quedan puestos y los demás como estaban.
Lectura Leer(Estado& estado, std::string_view contenido);
Lectura Cargar(Estado& estado, const std::filesystem::path& fichero);

// La partida en un fichero del disco: la ventana y el terminal guardan así.
class Fichero : public Almacen {
public:
    explicit Fichero(std::filesystem::path ruta) : ruta_(std::move(ruta)) {}

    bool Guardar(const Estado& estado) override { return partida::Guardar(estado, ruta_); }
    bool Cargar(Estado& estado) override { return partida::Cargar(estado, ruta_).completa; }

    const std::filesystem::path& ruta() const { return ruta_; }

private:
    std::filesystem::path ruta_;
};

}  // namespace zarpon::partida

// El juego en un terminal: la lista se escribe entera tras cada evento.
#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "motor/frontal.h"

namespace zarpon::texto {

class FrontalTerminal : public Frontal {
public:
    void PonerOrden(std::string orden) { orden_ = std::move(orden); }

    std::string Orden() const override { return orden_; }
    void VaciarOrden() override { orden_.clear(); }
    void BorrarLista() override { lista_.clear(); }
    void AnadirLinea(std::string_view linea) override { lista_.emplace_back(linea); }
    void MostrarImagen(Imagen imagen) override { imagen_ = imagen; }
    void AbrirFinal(Final final) override { final_ = final; }
    void Terminar() override { terminado_ = true; }

    const std::vector<std::string>& lista() const { return lista_; }
    Imagen imagen() const { return imagen_; }
    std::optional<Final> final() const { return final_; }
    bool terminado() const { return terminado_; }

private:
    std::string orden_;
    std::vector<std::string> lista_;
    Imagen imagen_ = Imagen::Titulo;
    std::optional<Final> final_;
    bool terminado_ = false;
};

// Lee órdenes y botones de la entrada hasta que el juego acaba o se acaba la
// entrada. Devuelve el código de salida del programa.
int Jugar(std::FILE* entrada, std::FILE* salida);

}  // namespace zarpon::texto

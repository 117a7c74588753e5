// El doble de quien enseña el juego: apunta todo lo que el motor y la sesión
// le piden. Lo usan las pruebas, las medidas y el fuzzing; para el motor
// solo, es también su frontal.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sesion/cajon.h"
#include "sesion/vista.h"

namespace zarpon::pruebas {

class VistaDeMentira : public sesion::Vista {
public:
    std::string Orden() const override;
    void VaciarOrden() override;
    void BorrarLista() override;
    void AnadirLinea(std::string_view linea) override;
    void MostrarImagen(Imagen i) override;
    void AbrirFinal(Final f) override;
    void Terminar() override;
    void PonerOrden(std::string_view texto) override;
    void Anunciar(std::string_view texto) override;
    void Avisar(std::string_view aviso) override;
    void Transcribir(const std::vector<std::string>& lineas) override;

    // Se ha abierto una ventana del final o se ha terminado: desde entonces
    // nadie debería pedirle nada.
    bool Cerrada() const { return final.has_value() || terminaciones > 0; }

    // Lo que se ve ahora.
    std::string orden;  // la caja de órdenes
    std::vector<std::string> lista;
    Imagen imagen = Imagen::Titulo;
    std::optional<Final> final;
    int terminaciones = 0;
    mutable int lecturasDeOrden = 0;

    // Falso: no se guarda lo que ya pasó (los dibujos, las líneas, los
    // anuncios, los avisos, la transcripción, lo pedido tras cerrarse), sólo
    // lo que se ve ahora. Así lo usan las medidas, que juegan sin fin.
    bool apuntarLoPasado = true;

    // Lo que ya pasó, en orden.
    std::vector<Imagen> imagenes;       // cada dibujo enseñado
    std::vector<std::string> escritas;  // cada línea añadida, aunque luego se borrara
    std::vector<std::string> anuncios;
    std::vector<std::string> avisos;
    std::vector<std::string> transcritas;
    // Lo que se le pidió estando ya cerrada, por su nombre.
    std::vector<std::string> trasCerrarse;

private:
    void Pedido(const char* que);
};

// Un cajón en memoria que puede negarse a guardar, como un disco lleno.
struct CajonDeMentira : sesion::CajonEnMemoria {
    bool Escribir(std::string_view nombre, std::string_view texto) override {
        ++escrituras;
        return !lleno && CajonEnMemoria::Escribir(nombre, texto);
    }

    bool lleno = false;
    int escrituras = 0;
};

}  // namespace zarpon::pruebas

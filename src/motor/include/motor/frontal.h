// Lo único que el motor sabe de quien lo muestra: la ventana, el terminal o
// el doble de las pruebas.
#pragma once

#include <string_view>

namespace zarpon {

// Los tres dibujos apilados del panel de imagen.
enum class Imagen {
    Retrato,  // Image1: el héroe
    Titulo,   // Image2: el cartel con el título
    Ayuda,    // Image3: las instrucciones
};

// Las dos ventanas con que acaba el juego.
enum class Final {
    Victoria,  // Form2: misión cumplida
    Derrota,   // Form3: misión fallida
};

class Frontal {
public:
    virtual ~Frontal() = default;

    // Vacía la caja de órdenes: la orden ya se ha jugado.
    virtual void VaciarOrden() = 0;

    virtual void BorrarLista() = 0;
    // Una línea al final de la lista; la cadena vacía es una línea en blanco.
    virtual void AnadirLinea(std::string_view linea) = 0;

    // Enseña un dibujo y esconde los otros dos.
    virtual void MostrarImagen(Imagen imagen) = 0;

    // Abre la ventana final, modal; al salir de ella se acaba el programa.
    virtual void AbrirFinal(Final final) = 0;

    // Se acaba el programa en el acto, sin guardar nada.
    virtual void Terminar() = 0;
};

}  // namespace zarpon

// Form1 en la página: la pantalla de la sesión escribe en los elementos de
// index.html (los que llevan los nombres de la ventana: Text1, List1,
// Image1 ...) y cada evento de la página es un evento del juego, como en la
// ventana. Debajo del juego, la barra con la partida guardada, deshacer y
// la partida nueva, y la transcripción.
//
// Un programa en una pestaña no puede cerrarla: donde la ventana acaba el
// programa, la página acaba el juego. Form1 se queda como estaba, con la
// lista a la vista y sus controles desactivados; no se guarda nada, y debajo
// una línea ofrece volver a jugar.
// Recargar la página a media partida no la acaba: se sigue donde estaba.
//
// El registro de la sesión en el almacén del navegador lo comparten todas
// las pestañas de la página, y sólo una lo escribe: la que tiene su
// cerrojo en el navegador (Web Locks). Otra pestaña juega aparte, con su
// sesión en memoria, lo dice en la barra y ofrece seguir allí la partida;
// la que la pierde deja de escribir y también lo dice.
//
// Junto al registro, y con él, la página apunta tras cada evento lo que el
// juego pintará en Form1 si se recarga (la pantalla, «zarpon.pantalla»):
// index.html la pinta antes de que llegue el juego, como pinta la sala 1 la
// primera vez.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "almacen_navegador.h"
#include <memory>
#include <vector>

#include "idioma/lenguas.h"
#include "mundo/traduccion.h"
#include "motor/azar.h"
#include "sesion/botones.h"
#include "sesion/sesion.h"
#include "sesion/teclas.h"
#include "sesion/textos.h"
#include "sesion/vista.h"
#include "textos_de_la_pagina.h"

namespace zarpon::web {

// El cerrojo del registro de esta copia del juego: cada copia en su carpeta
// tiene sus claves y su cerrojo.
std::string NombreDelRegistro();

// La clave del almacén con la lengua que eligió el jugador en esta copia del
// juego (arranque.js la lee antes de que corra el juego).
std::string ClaveDelIdioma();

// La sesión de esta pestaña: en el almacén del navegador mientras el
// registro sea suyo; en memoria, y sólo para ella, si es de otra.
class CajonDeLaPestana : public sesion::Cajon {
public:
    std::optional<std::string> Leer(std::string_view nombre) override { return Actual().Leer(nombre); }
    bool Escribir(std::string_view nombre, std::string_view texto) override {
        return Actual().Escribir(nombre, texto);
    }
    bool Anadir(std::string_view nombre, std::string_view texto) override { return Actual().Anadir(nombre, texto); }
    void Borrar(std::string_view nombre) override { Actual().Borrar(nombre); }
    std::vector<std::string> Nombres() override { return Actual().Nombres(); }
    bool Renombrar(std::string_view de, std::string_view a) override { return Actual().Renombrar(de, a); }

    bool propio() const { return propio_; }
    // En el navegador, o en una memoria vacía.
    void Propio(bool propio) {
        propio_ = propio;
        memoria_.textos.clear();
    }

private:
    sesion::Cajon& Actual() { return propio_ ? static_cast<sesion::Cajon&>(navegador_) : memoria_; }

    CajonNavegador navegador_;
    sesion::CajonEnMemoria memoria_;
    bool propio_ = true;
};

class Pagina : private sesion::Vista {
public:
    // Las lenguas de la página son las de esa tabla; la edición de cada una
    // se monta la primera vez que se juega en ella y vive lo que la página.
    explicit Pagina(Reloj reloj = SegundosDesdeMedianoche, idioma::Lenguas lenguas = idioma::LenguasDelPrograma());

    // La lengua en que arranca la página, antes de Arrancar: la que eligió
    // arranque.js (su código en la tabla), con los bytes del catálogo (.mo)
    // que trajo para ella (una que no está en la tabla es el castellano).
    // Pone en esa lengua los textos de index.html. Un catálogo que falta o no
    // se puede leer deja el castellano, y la barra lo dice. Devuelve si quedó
    // en la pedida.
    bool ElegirIdioma(std::string_view codigo, const std::optional<std::string>& mo);
    // El jugador cambia de lengua con un enlace de la barra: la página pasa a
    // ella, y la partida y la sesión siguen donde estaban (lo ya dicho se
    // queda en su lengua). La elección se recuerda en el almacén.
    void CambiarIdioma(std::string_view codigo, const std::optional<std::string>& mo);
    // El código de la lengua en que está.
    std::string_view Codigo() const;

    // Form_Load: la sala 1 en la lista, o la sesión que quedó a medias;
    // Form1 ya usable y el foco en OBJETOS. Si el registro es de otra
    // pestaña, la sala 1 en memoria, y la barra lo dice.
    void Arrancar(bool registroPropio = true);

    // La barra ofrece seguir aquí la partida de otra pestaña: se pide el
    // registro, quitándoselo a la que lo tenga.
    void SeguirAqui();
    // El registro ya es de esta pestaña: se retoma la partida que guarda,
    // donde la dejó la otra, y desde ahora se escribe.
    void RegistroTomado();
    // Otra pestaña se ha llevado el registro: esta ya no lo escribe, y
    // sigue la partida en memoria.
    void RegistroPerdido();

    // Una tecla en Text1. Devuelve si era del juego (y el navegador no debe
    // hacer nada más con ella).
    bool Tecla(const sesion::Tecla& tecla);
    void Pulsar(Boton boton);

    // Se ha pulsado el botón de una de las ventanas que acaban el juego (la
    // de la victoria, la de la derrota o la despedida) o se ha cerrado.
    void Cerrar();

    // La barra de debajo del juego.
    void Deshacer();
    void PreguntarNuevaPartida();  // abre la pregunta
    void NuevaPartida();           // se ha contestado que sí
    void Descargar();              // la partida guardada, como partida.dat
    void Abrir(std::string_view contenido);  // una partida.dat del disco
    void DescargarTranscripcion();

    bool acabada() const { return acabada_; }
    const sesion::Sesion& sesion() const { return *sesion_; }
    bool registroPropio() const { return cajon_.propio(); }

private:
    std::string Orden() const override;
    void VaciarOrden() override;
    void BorrarLista() override;
    void AnadirLinea(std::string_view linea) override;
    void MostrarImagen(Imagen imagen) override;
    void AbrirFinal(Final final) override;
    void Terminar() override;
    void PonerOrden(std::string_view texto) override;
    void Anunciar(std::string_view texto) override;
    void Avisar(std::string_view aviso) override;
    void Transcribir(const std::vector<std::string>& lineas) override;

    // La sesión del registro, o la sala 1 si no hay ninguna; con la
    // transcripción de lo que se retoma.
    void Empezar();
    // Al acabar cada evento, la pantalla con la que se retomaría la sesión
    // (la de Sesion::Empezar): el dibujo y la lista tras el último evento
    // del registro, tal como se dijeron. En la primera línea, «1», un
    // tabulador y el número del dibujo (el de dom::MostrarImagen); después,
    // una línea de la lista por renglón. Va al cajón de la pestaña, como el
    // registro: al almacén sólo si el registro es suyo, y por su valla. Sin
    // sesión que retomar (el juego ya acabó), se borra: la próxima vez es la
    // sala 1 de una partida nueva.
    void ApuntarPantalla();
    // La barra de la partida guardada dice si la hay: «Partida guardada en
    // este navegador:» con sus enlaces, o que aún no hay ninguna.
    void BarraDeLaPartida();
    // La barra de la otra pestaña: a la vista con ese texto, o escondida.
    void BarraDeOtraPestana(std::string_view texto);
    // Los textos de index.html y de sus ventanas, en la lengua de la edición
    // que se juega.
    void PonerTextos(bool elegida);
    // La edición de la lengua de ese código, montada con ese catálogo si no
    // lo estaba; nada si no está en la tabla o el catálogo no se lee.
    const mundo::Edicion* Montar(std::string_view codigo, const std::optional<std::string>& mo);
    // El texto en la lengua en que está.
    std::string_view Tr(std::string_view texto) const;

    Reloj reloj_;
    idioma::Lenguas lenguas_;
    // Una por fila de la tabla (la del castellano, sin usar: es la original).
    std::vector<std::unique_ptr<mundo::Edicion>> ediciones_;
    const mundo::Edicion* edicion_ = &mundo::EdicionOriginal();
    AlmacenNavegador almacen_;
    CajonDeLaPestana cajon_;
    std::optional<sesion::Sesion> sesion_;
    bool acabada_ = false;
    // Lo que dice ahora la barra de la partida guardada (nada, al principio).
    std::optional<bool> hayPartida_;
    // El texto (castellano) de la barra de la otra pestaña, o vacío.
    std::string_view otraPestana_;
    // La última pantalla apuntada (vacía: borrada); nada antes de la primera.
    std::optional<std::string> pantalla_;
};

}  // namespace zarpon::web

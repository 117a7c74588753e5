// Dónde se guarda la sesión: unos pocos textos con nombre. En el escritorio,
// ficheros de la carpeta de estado del usuario; en la página, el almacén del
// navegador; en el terminal sin --continuar, ninguna parte. La partida
// guardada (partida.dat) no pasa nunca por aquí.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace zarpon::sesion {

class Cajon {
public:
    virtual ~Cajon() = default;

    // El texto guardado con ese nombre, o nada si no lo hay o no se puede leer.
    virtual std::optional<std::string> Leer(std::string_view nombre) = 0;
    // Lo sustituye entero de una vez: quien lee ve el de antes o el nuevo,
    // nunca medio. Falso si no se pudo.
    virtual bool Escribir(std::string_view nombre, std::string_view texto) = 0;
    // Añade `texto` al final de lo que ya hay. Falso si no se pudo (o si no
    // había nada): quien llama lo escribe entero con Escribir. Lo que no sabe
    // añadir, lo lee y lo escribe entero.
    virtual bool Anadir(std::string_view nombre, std::string_view texto);
    virtual void Borrar(std::string_view nombre) = 0;
    // Falso si no guarda nada: entonces ni se prepara lo que se guardaría.
    virtual bool guarda() const { return true; }
};

// No guarda nada ni tiene nada: el terminal sin --continuar.
class CajonVacio : public Cajon {
public:
    std::optional<std::string> Leer(std::string_view) override { return std::nullopt; }
    bool Escribir(std::string_view, std::string_view) override { return true; }
    bool Anadir(std::string_view, std::string_view) override { return true; }
    void Borrar(std::string_view) override {}
    bool guarda() const override { return false; }
};

// En memoria y nada más: lo que dura el programa. Para las pruebas, las
// medidas y el fuzzing.
class CajonEnMemoria : public Cajon {
public:
    std::optional<std::string> Leer(std::string_view nombre) override;
    bool Escribir(std::string_view nombre, std::string_view texto) override;
    void Borrar(std::string_view nombre) override;

    std::map<std::string, std::string, std::less<>> textos;
};

// Un fichero por nombre en una carpeta, que se crea (sólo para su dueño) la
// primera vez que hace falta. Escribir va a un temporal de la misma carpeta
// que se renombra encima, como partida.dat; Anadir es una sola escritura al
// final del fichero, que un programa matado no deja a medias.
class CajonEnCarpeta : public Cajon {
public:
    explicit CajonEnCarpeta(std::filesystem::path carpeta) : carpeta_(std::move(carpeta)) {}

    std::optional<std::string> Leer(std::string_view nombre) override;
    bool Escribir(std::string_view nombre, std::string_view texto) override;
    bool Anadir(std::string_view nombre, std::string_view texto) override;
    void Borrar(std::string_view nombre) override;

    const std::filesystem::path& carpeta() const { return carpeta_; }

private:
    std::filesystem::path carpeta_;
};

// La carpeta de la sesión del escritorio: $XDG_STATE_HOME/zarpon, o
// ~/.local/state/zarpon si no está puesta (o no es una ruta absoluta).
std::filesystem::path CarpetaDeEstado();

}  // namespace zarpon::sesion

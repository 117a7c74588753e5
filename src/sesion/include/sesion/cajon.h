// Dónde se guarda la sesión: unos pocos textos con nombre. En el escritorio,
// ficheros de la carpeta de estado del usuario; en la página, el almacén del
// navegador; en el terminal sin --continuar, ninguna parte. La partida
// guardada (partida.dat) no pasa nunca por aquí.
//
// El registro guardado (trozos.h) le da al cajón su trozo vivo y sus
// trozos sellados, y el cajón decide cómo se llaman y dónde van: el vivo es
// «sesion» y el sellado n es «sesion.n». Lo que el cajón tenga de la sesión
// y el registro no nombre (un sellado de más, un temporal de un programa
// matado) lo quita Limpiar.
#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zarpon::sesion {

class Cajon {
public:
    virtual ~Cajon() = default;

    // --- Lo que usa el registro ---

    // El trozo vivo y el sellado n, o nada si no están o no se pueden leer.
    std::optional<std::string> LeerVivo() { return Leer(kVivo); }
    std::optional<std::string> LeerSellado(std::size_t n) { return Leer(NombreSellado(n)); }
    // Entero, de una vez: quien lee ve el de antes o el nuevo, nunca medio.
    bool EscribirVivo(std::string_view texto) { return Escribir(kVivo, texto); }
    bool EscribirSellado(std::size_t n, std::string_view texto) { return Escribir(NombreSellado(n), texto); }
    // Una línea más al final del vivo. Falso si no se pudo: quien llama lo
    // escribe entero.
    bool AnadirAlVivo(std::string_view texto) { return Anadir(kVivo, texto); }
    void BorrarSellado(std::size_t n) { Borrar(NombreSellado(n)); }
    // Los sellados que hay guardados, de menor a mayor.
    std::vector<std::size_t> Sellados();
    // Si hay algo de la sesión guardado, se pueda leer o no.
    bool HaySesion();
    // Quita lo de la sesión que no sea el vivo ni uno de `sellados`: los
    // sellados que ya no se nombran y los temporales a medio escribir.
    void Limpiar(const std::vector<std::size_t>& sellados);
    // Lo borra todo: el vivo primero, que sin él no se retoma nada.
    void Vaciar();
    // Aparta lo que haya de la sesión con otro nombre (delante «rota.»),
    // sin sobrescribir nada, para que otro lo pueda mirar.
    void ApartarSesion();

    // Se queda con la sesión para esta copia del juego mientras dure el
    // programa. Falso si otra copia ya la tiene: entonces esta no la toca.
    virtual bool Tomar() { return true; }
    // Falso si no guarda nada: entonces ni se prepara lo que se guardaría.
    virtual bool guarda() const { return true; }
    // Cuánto guarda de una sesión como mucho: pasado esto, el registro
    // olvida sus trozos más antiguos.
    virtual std::size_t tope() const { return kTopeDeLaSesion; }

    // --- Lo que cada cajón sabe hacer con sus textos ---

    // El texto guardado con ese nombre, o nada si no lo hay o no se puede leer.
    virtual std::optional<std::string> Leer(std::string_view nombre) = 0;
    // Lo sustituye entero de una vez: quien lee ve el de antes o el nuevo,
    // nunca medio. Falso si no se pudo.
    virtual bool Escribir(std::string_view nombre, std::string_view texto) = 0;
    // Añade `texto` al final de lo que ya hay. Falso si no se pudo (o si no
    // había nada). Lo que no sabe añadir, lo lee y lo escribe entero.
    virtual bool Anadir(std::string_view nombre, std::string_view texto);
    virtual void Borrar(std::string_view nombre) = 0;
    // Los nombres que tiene, sean de lo que sean.
    virtual std::vector<std::string> Nombres() = 0;
    // Le cambia el nombre; falso si no se pudo o si `a` ya estaba.
    virtual bool Renombrar(std::string_view de, std::string_view a);

    static constexpr std::string_view kVivo = "sesion";
    static constexpr std::size_t kTopeDeLaSesion = 1024 * 1024;
    static std::string NombreSellado(std::size_t n) { return std::string(kVivo) + "." + std::to_string(n); }
};

// No guarda nada ni tiene nada: el terminal sin --continuar, y la copia del
// juego que no tiene la sesión.
class CajonVacio : public Cajon {
public:
    std::optional<std::string> Leer(std::string_view) override { return std::nullopt; }
    bool Escribir(std::string_view, std::string_view) override { return true; }
    bool Anadir(std::string_view, std::string_view) override { return true; }
    void Borrar(std::string_view) override {}
    std::vector<std::string> Nombres() override { return {}; }
    bool guarda() const override { return false; }
};

// En memoria y nada más: lo que dura el programa. Para las pruebas, las
// medidas y el fuzzing.
class CajonEnMemoria : public Cajon {
public:
    std::optional<std::string> Leer(std::string_view nombre) override;
    bool Escribir(std::string_view nombre, std::string_view texto) override;
    void Borrar(std::string_view nombre) override;
    std::vector<std::string> Nombres() override;

    std::map<std::string, std::string, std::less<>> textos;
};

// Un fichero por nombre en una carpeta, que se crea (sólo para su dueño) la
// primera vez que hace falta. Escribir pasa por partida::EscribirEntero
// (temporal, fsync, renombrado y fsync de la carpeta); Anadir es una sola
// escritura al final del fichero, sin fsync. Tomar es un flock sobre
// «cerrojo», en la misma carpeta, que dura lo que dure el cajón.
class CajonEnCarpeta : public Cajon {
public:
    explicit CajonEnCarpeta(std::filesystem::path carpeta) : carpeta_(std::move(carpeta)) {}
    ~CajonEnCarpeta() override;
    CajonEnCarpeta(const CajonEnCarpeta&) = delete;
    CajonEnCarpeta& operator=(const CajonEnCarpeta&) = delete;

    std::optional<std::string> Leer(std::string_view nombre) override;
    bool Escribir(std::string_view nombre, std::string_view texto) override;
    bool Anadir(std::string_view nombre, std::string_view texto) override;
    void Borrar(std::string_view nombre) override;
    std::vector<std::string> Nombres() override;
    bool Renombrar(std::string_view de, std::string_view a) override;
    bool Tomar() override;

    const std::filesystem::path& carpeta() const { return carpeta_; }

private:
    bool CrearCarpeta();

    std::filesystem::path carpeta_;
    int cerrojo_ = -1;
};

// La carpeta de la sesión del escritorio: $XDG_STATE_HOME/zarpon, o
// ~/.local/state/zarpon si no está puesta (o no es una ruta absoluta).
std::filesystem::path CarpetaDeEstado();

}  // namespace zarpon::sesion

// El Zarpón en otra lengua: las mismas doce salas, con las mismas reglas en
// el mismo orden, las mismas pruebas y los mismos efectos; sólo cambian los
// textos y los patrones, que salen del catálogo de esa lengua.
//
// En el catálogo, cada texto de varias líneas es un solo mensaje (sus líneas
// unidas por «\n»), y los patrones de una regla también (unidos por «|», con
// el contexto «patrones|salaNN» o, si la sala no trae el suyo, «patrones»).
// Su vocabulario es el mensaje «tabla» del contexto «vocabulario»: una
// entrada por línea, con sus campos separados por tabuladores:
//
//   cambiar  <trozo>  <por>        como la tabla castellana, también dentro
//                                  de las palabras (signos, tildes)
//   orden    <ORDEN>  <OTRA ORDEN> la orden entera se juega como la otra
//   orden    <ORDEN>  [<botón>]    la orden entera hace lo de ese botón
//                                  (por su nombre: [objetos], [ayuda]...)
//   palabra  <PALABRA> <CANÓNICA>  una palabra entera pasa a ser otra
//
// Las líneas vacías y las que empiezan por «#» no cuentan. Un catálogo sin
// ese mensaje se juega con el vocabulario del original.
//
// El msgid de ese mensaje es la tabla castellana escrita de la misma forma,
// una línea «cambiar» por entrada: el traductor ve el original en la forma
// en que escribe el suyo, y si la tabla castellana cambia, el mensaje queda
// por revisar.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "idioma/catalogo.h"
#include "idioma/lenguas.h"
#include "motor/aventura.h"
#include "mundo/mundo.h"

namespace zarpon::mundo {

// El contexto del vocabulario de una lengua.
inline constexpr std::string_view kContextoVocabulario = "vocabulario";

// Un vocabulario leído de su tabla; las vistas apuntan dentro de la tabla.
struct Vocabulario {
    std::vector<Sustitucion> sustituciones;
    std::vector<OrdenEntera> ordenes;
    std::vector<Sustitucion> palabras;
    // Lo que no se supo leer, una línea por fallo.
    std::vector<std::string> fallos;
};
Vocabulario VocabularioDe(std::string_view tabla);

// Una tabla de sustituciones escrita en esa forma: una línea «cambiar» por
// entrada, en su orden.
std::string TablaDeVocabulario(Sustituciones sustituciones);
// La tabla castellana (comun::kSustituciones) en esa forma: el msgid del
// mensaje del vocabulario.
std::string_view VocabularioCastellano();

// Una lengua entera, montada una vez a partir de su catálogo. Con el
// catálogo vacío es el original castellano, sin copia. La monta y la guarda
// el main de cada programa, que se la da a la sesión: vive lo que el
// programa, y nadie la cambia por debajo.
class Edicion {
public:
    explicit Edicion(idioma::Catalogo catalogo, const idioma::Lengua* lengua = nullptr);
    Edicion(const Edicion&) = delete;
    Edicion& operator=(const Edicion&) = delete;

    const Aventura& aventura() const { return original_ ? ElMundoOriginal() : aventura_; }
    const DatosSala* Sala(Valor n) const;
    const TextoFinal& Final(zarpon::Final final) const;
    const TextoAyuda& Ayuda() const { return original_ ? AyudaOriginal() : ayuda_; }
    const idioma::Catalogo& catalogo() const { return catalogo_; }
    // El texto en esta lengua (el mismo si su catálogo no lo trae).
    std::string_view Tr(std::string_view id) const { return catalogo_.Traducir(id); }
    // Su fila en la tabla de las lenguas, si se montó con una.
    const idioma::Lengua* lengua() const { return lengua_; }
    // El sufijo de sus dibujos con letra («-en»; vacío: los castellanos).
    std::string_view sufijo() const { return lengua_ == nullptr ? std::string_view{} : lengua_->sufijo; }

    // Lo que el vocabulario del catálogo no supo leer, una línea por fallo.
    const std::vector<std::string>& fallos() const { return fallos_; }

private:
    Texto Traducir(Texto original);
    std::vector<std::string_view> Patrones(const std::vector<std::string_view>& originales, Valor sala);
    Regla Traducir(const Regla& original, Valor sala);
    std::vector<Variante> Traducir(const std::vector<Variante>& originales);
    void LeerVocabulario();

    idioma::Catalogo catalogo_;
    const idioma::Lengua* lengua_;
    bool original_;
    // Lo que las vistas de aventura_ necesitan que viva con ella.
    std::deque<std::vector<std::string_view>> lineas_;
    std::deque<std::string> textos_;
    std::vector<Sustitucion> sustituciones_;
    std::vector<OrdenEntera> ordenes_;
    std::vector<Sustitucion> palabras_;
    bool tieneVocabulario_ = false;
    std::vector<DatosSala> salas_;
    std::vector<Texto> mirarGenerico_;
    TextoFinal victoria_, derrota_;
    TextoAyuda ayuda_;
    Aventura aventura_;
    std::vector<std::string> fallos_;
};

// La edición castellana, la original: la de las pruebas y las herramientas
// que no eligen lengua.
const Edicion& EdicionOriginal();

}  // namespace zarpon::mundo

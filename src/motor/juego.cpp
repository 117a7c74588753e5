/*
 * Runs the turns of an adventure described by an Aventura. A typed order that equals a whole order
 * with a button acts as that button; any other order is normalised once and tried against the end
 * pattern, the previous rule, the current room's chain, the common chain and the generic look, in
 * that order, and the first match ends the turn. Output goes only through the Frontal, and saved
 * games only through the Almacen. Once terminado_ is set, Jugar, Interpretar and Pulsar do nothing
 * more.
 */
#include "motor/juego.h"

#include <limits>
#include <utility>

#include "motor/coincide.h"

namespace zarpon {

// SumarUno stops at the type's maximum instead of wrapping, so a counter already at the maximum
// stays there.
void Cambio::Aplicar(Estado& estado) const {
    Valor& v = estado.*variable;
    switch (tipo) {
        case Tipo::Poner:
            v = valor;
            break;
        case Tipo::SumarUno:
            if (v < std::numeric_limits<Valor>::max()) ++v;
            break;
    }
}

namespace {

// CambiarImagen sortea entre el retrato (0) y el cartel del título (1).
constexpr Imagen kImagenesAlAzar[] = {Imagen::Retrato, Imagen::Titulo};

}  // namespace

Juego::Juego(const Aventura& aventura, Frontal& frontal, Almacen& almacen, Reloj reloj,
             const Estado& estado)
    : aventura_(aventura), frontal_(frontal), almacen_(almacen), reloj_(std::move(reloj)), estado_(estado) {}

void Juego::Arrancar() {
    estado_.pantalla = aventura_.primeraSala;
    Describir();
}

void Juego::Jugar(std::string_view orden) {
    if (terminado_) return;
    if (const std::optional<Boton> boton = BotonDeLaOrden(orden)) {
        Pulsar(*boton);
        return;
    }
    CambiarImagen();
    Interpretar(orden);
}

// When the adventure has neither whole orders nor word replacements, the substituted text is
// returned without joining spaces. Otherwise the first equal whole order that has no button
// replaces the order. Word replacements apply after that, so they also reach the replacement text.
std::string Juego::Normalizar(std::string_view escrita) const {
    std::string orden = NormalizarOrden(escrita, aventura_.sustituciones);
    if (aventura_.ordenesEnteras.empty() && aventura_.palabras.empty()) return orden;
    orden = JuntarEspacios(orden);
    for (const OrdenEntera& entera : aventura_.ordenesEnteras) {
        if (entera.orden == orden && !entera.boton) {
            orden = entera.cambia;
            break;
        }
    }
    if (!aventura_.palabras.empty()) orden = CambiarPalabras(orden, aventura_.palabras);
    return orden;
}

// Normalises like Normalizar but without word replacements. The first equal whole order decides,
// even one without a button; in that case the result is empty and the order is played as text.
std::optional<Boton> Juego::BotonDeLaOrden(std::string_view escrita) const {
    if (aventura_.ordenesEnteras.empty()) return std::nullopt;
    const std::string orden = JuntarEspacios(NormalizarOrden(escrita, aventura_.sustituciones));
    for (const OrdenEntera& entera : aventura_.ordenesEnteras)
        if (entera.orden == orden) return entera.boton;
    return std::nullopt;
}

void Juego::Interpretar(std::string_view escrita) {
    if (terminado_) return;
    // Reset so that a turn ending in the generic look, NoEntiendo or Terminar leaves no rule
    // recorded.
    reglaDelTurno_ = nullptr;
    if (const std::optional<Boton> boton = BotonDeLaOrden(escrita)) {
        Pulsar(*boton);
        return;
    }
    // La orden es la misma en todo el turno: se normaliza una sola vez.
    const std::string orden = Normalizar(escrita);

    // Checked before any rule, so an order matching the end pattern never reaches a room rule.
    if (CoincideNormalizada(aventura_.patronFin, orden)) {
        Terminar();
        return;
    }
    if (Cumple(aventura_.reglaPrevia, orden)) {
        reglaDelTurno_ = &aventura_.reglaPrevia;
        Ejecutar(aventura_.reglaPrevia.efecto);
        return;
    }
    if (const DatosSala* sala = SalaActual()) {
        if (EvaluarCadena(sala->reglas, orden)) return;
    }
    if (EvaluarCadena(aventura_.colaComun, orden)) return;
    if (CoincideNormalizada(aventura_.patronMirar, orden)) {
        MirarGenerico();
        return;
    }
    NoEntiendo();
}

const DatosSala* Juego::SalaActual() const {
    return aventura_.sala != nullptr ? aventura_.sala(estado_.pantalla) : nullptr;
}

// Starts from cualquierOrden and ors in each pattern, and the short circuit stops matching once
// one pattern holds. A rule with no patterns and cualquierOrden false never fires. An empty test
// list always passes.
bool Juego::Cumple(const Regla& regla, std::string_view orden) const {
    bool patron = regla.cualquierOrden;
    for (const auto p : regla.patrones) patron = patron || CoincideNormalizada(p, orden);
    if (!patron) return false;
    for (const auto& prueba : regla.pruebas)
        if (!prueba.SeCumple(estado_)) return false;
    return true;
}

bool Juego::EvaluarCadena(const std::vector<Regla>& reglas, std::string_view orden) {
    for (const auto& regla : reglas) {
        if (Cumple(regla, orden)) {
            reglaDelTurno_ = &regla;
            Ejecutar(regla.efecto);
            return true;
        }
    }
    return false;
}

// The order matters. Lines are written before the changes, and the changes are applied before the
// move, so the description that is chosen sees the changes. IrAPantalla clears again, which erases
// any lines of the effect; DescribirDebajo keeps them above the new description.
void Juego::Ejecutar(const Efecto& efecto) {
    if (efecto.limpiar) Limpiar();
    Escribir(efecto.lineas);
    for (const auto& cambio : efecto.cambios) cambio.Aplicar(estado_);
    switch (efecto.movimiento) {
        case Efecto::Movimiento::Ninguno:
            break;
        case Efecto::Movimiento::IrAPantalla:
            IrAPantalla(efecto.destino);
            break;
        case Efecto::Movimiento::DescribirDebajo:
            estado_.pantalla = efecto.destino;
            Describir();
            break;
    }
    if (efecto.final) {
        frontal_.AbrirFinal(*efecto.final);
        // De la ventana del final sólo se sale cerrando el programa.
        terminado_ = true;
    }
}

void Juego::Escribir(Texto lineas) {
    for (const auto linea : lineas) frontal_.AnadirLinea(linea);
}

// Writes the first variant whose tests all hold. A variant with no tests always holds, and when no
// variant holds nothing is written.
void Juego::EscribirVariante(const std::vector<Variante>& variantes) {
    for (const auto& variante : variantes) {
        bool vale = true;
        for (const auto& prueba : variante.pruebas) vale = vale && prueba.SeCumple(estado_);
        if (vale) {
            Escribir(variante.lineas);
            return;
        }
    }
}

void Juego::Limpiar() {
    frontal_.VaciarOrden();
    frontal_.BorrarLista();
}

void Juego::IrAPantalla(Valor n) {
    Limpiar();
    estado_.pantalla = n;
    Describir();
}

// The alDescribir changes run after the text is chosen, so they only show in the next description.
// A room number with no data writes nothing.
void Juego::Describir() {
    const DatosSala* sala = SalaActual();
    if (sala == nullptr) return;
    EscribirVariante(sala->descripcion);
    for (const auto& cambio : sala->alDescribir) cambio.Aplicar(estado_);
}

// Callers use the result directly as an index, so they rely on it being below opciones.
int Juego::Sortear(std::size_t opciones) const {
    return zarpon::Sortear(reloj_(), static_cast<int>(opciones));
}

void Juego::NoEntiendo() {
    Limpiar();
    if (aventura_.noEntiendo.empty()) return;
    frontal_.AnadirLinea(aventura_.noEntiendo[Sortear(aventura_.noEntiendo.size())]);
}

void Juego::MirarGenerico() {
    // With no generic looks, the turn answers as if the order was not understood.
    if (aventura_.mirarGenerico.empty()) {
        NoEntiendo();
        return;
    }
    const int k = Sortear(aventura_.mirarGenerico.size());
    Limpiar();
    Escribir(aventura_.mirarGenerico[k]);
}

void Juego::CambiarImagen() {
    frontal_.MostrarImagen(kImagenesAlAzar[Sortear(std::size(kImagenesAlAzar))]);
}

void Juego::Pulsar(Boton boton) {
    if (terminado_) return;
    reglaDelTurno_ = nullptr;
    switch (boton) {
        case Boton::Objetos: Objetos(); break;
        case Boton::Descripcion: Descripcion(); break;
        case Boton::Salidas: Salidas(); break;
        case Boton::Guardar: GuardarPartida(); break;
        case Boton::Cargar: CargarPartida(); break;
        case Boton::Ayuda: Ayuda(); break;
        case Boton::Fin: Terminar(); break;
    }
}

void Juego::Descripcion() {
    Limpiar();
    Describir();
    CambiarImagen();
}

void Juego::Salidas() {
    CambiarImagen();
    const DatosSala* sala = SalaActual();
    if (sala == nullptr) return;
    Limpiar();
    EscribirVariante(sala->salidas);
}

// The fixed line comes first and shows even when nothing is carried. Then there is one line per
// object whose variable equals kLoLleva, in the order of the list.
void Juego::Objetos() {
    Limpiar();
    CambiarImagen();
    frontal_.AnadirLinea(aventura_.siempreEnObjetos);
    for (const auto& objeto : aventura_.objetos)
        if (estado_.*objeto.variable == kLoLleva) frontal_.AnadirLinea(objeto.linea);
}

void Juego::GuardarPartida() {
    const bool guardada = almacen_.Guardar(estado_);
    Limpiar();
    frontal_.AnadirLinea(guardada ? aventura_.partidaGuardada : aventura_.noSePuedeGuardar);
}

void Juego::CargarPartida() {
    // Only a successful load describes a room, the one in the loaded pantalla; a number that is
    // not a room writes nothing.
    const bool cargada = almacen_.Cargar(estado_);
    Limpiar();
    if (!cargada) {
        frontal_.AnadirLinea(aventura_.noSePuedeCargar);
        return;
    }
    Describir();
}

void Juego::Ayuda() {
    frontal_.VaciarOrden();
    frontal_.MostrarImagen(Imagen::Ayuda);
}

void Juego::Terminar() {
    // Repeated calls reach the Frontal only once.
    if (terminado_) return;
    terminado_ = true;
    frontal_.Terminar();
}

}  // namespace zarpon

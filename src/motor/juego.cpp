#include "motor/juego.h"

#include <limits>
#include <utility>

#include "motor/coincide.h"
#include "motor/textos_comunes.h"
#include "mundo/mundo.h"
#include "partida/partida.h"

namespace zarpon {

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

constexpr int kOpcionesNoEntiendo = static_cast<int>(comun::kNoEntiendo.size());
constexpr int kOpcionesMirar = static_cast<int>(comun::kMirarGenerico.size());
// CambiarImagen sortea entre el retrato (0) y el cartel del título (1).
constexpr Imagen kImagenesAlAzar[] = {Imagen::Retrato, Imagen::Titulo};
constexpr int kOpcionesImagen = 2;

}  // namespace

Juego::Juego(Frontal& frontal, Reloj reloj, std::filesystem::path partida)
    : frontal_(frontal), reloj_(std::move(reloj)), partida_(std::move(partida)) {}

void Juego::Form_Load() {
    estado_.pantalla = kPrimeraSala;
    Describir();
}

void Juego::PulsarIntro() {
    if (terminado_) return;
    CambiarImagen();
    Interpretar();
}

void Juego::Interpretar() {
    if (terminado_) return;
    // La orden no puede cambiar dentro de un turno (toda regla que vacía la
    // caja acaba el turno), así que se normaliza una sola vez.
    const std::string orden = NormalizarOrden(frontal_.Orden());

    if (CoincideNormalizada(comun::kPatronFin, orden)) {
        Terminar();
        return;
    }
    if (Cumple(comun::ReglaPrevia(), orden)) {
        Ejecutar(comun::ReglaPrevia().efecto);
        return;
    }
    if (const DatosSala* sala = mundo::BuscarSala(estado_.pantalla)) {
        if (EvaluarCadena(sala->reglas, orden)) return;
    }
    if (EvaluarCadena(comun::ColaComun(), orden)) return;
    if (CoincideNormalizada(comun::kPatronMirar, orden)) {
        MirarGenerico();
        return;
    }
    NoEntiendo();
}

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
            Ejecutar(regla.efecto);
            return true;
        }
    }
    return false;
}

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

void Juego::Describir() {
    const DatosSala* sala = mundo::BuscarSala(estado_.pantalla);
    if (sala == nullptr) return;
    EscribirVariante(sala->descripcion);
    for (const auto& cambio : sala->alDescribir) cambio.Aplicar(estado_);
}

int Juego::Sortear(int opciones) const { return zarpon::Sortear(reloj_(), opciones); }

void Juego::NoEntiendo() {
    Limpiar();
    frontal_.AnadirLinea(comun::kNoEntiendo[Sortear(kOpcionesNoEntiendo)]);
}

void Juego::MirarGenerico() {
    const int k = Sortear(kOpcionesMirar);
    Limpiar();
    Escribir(comun::kMirarGenerico[k]);
}

void Juego::CambiarImagen() {
    frontal_.MostrarImagen(kImagenesAlAzar[Sortear(kOpcionesImagen)]);
}

void Juego::Command1_Click() {
    if (terminado_) return;
    Limpiar();
    Describir();
    CambiarImagen();
}

void Juego::Command2_Click() {
    if (terminado_) return;
    CambiarImagen();
    const DatosSala* sala = mundo::BuscarSala(estado_.pantalla);
    if (sala == nullptr) return;
    Limpiar();
    EscribirVariante(sala->salidas);
}

void Juego::Command3_Click() {
    if (terminado_) return;
    Limpiar();
    CambiarImagen();
    frontal_.AnadirLinea(comun::kLlavesDelCoche);
    for (const auto& objeto : comun::kObjetos)
        if (estado_.*objeto.variable == kLoLleva) frontal_.AnadirLinea(objeto.linea);
}

void Juego::Command4_Click() { Terminar(); }

void Juego::Guardar_Click() {
    if (terminado_) return;
    const bool guardada = partida::Guardar(estado_, partida_);
    Limpiar();
    frontal_.AnadirLinea(guardada ? comun::kPartidaGuardada : comun::kNoSePuedeGuardar);
}

void Juego::Cargar_Click() {
    if (terminado_) return;
    const partida::Lectura lectura = partida::Cargar(estado_, partida_);
    Limpiar();
    if (!lectura.completa) {
        frontal_.AnadirLinea(comun::kNoSePuedeCargar);
        return;
    }
    if (EsSala(estado_.pantalla)) Describir();
}

void Juego::Acercade_Click() {
    if (terminado_) return;
    frontal_.VaciarOrden();
    frontal_.MostrarImagen(Imagen::Ayuda);
}

void Juego::Terminar() {
    if (terminado_) return;
    terminado_ = true;
    frontal_.Terminar();
}

}  // namespace zarpon

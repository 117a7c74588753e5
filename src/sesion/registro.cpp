/*
 * Keeps a session's event log and the dictionary of text lines that events cite by numeric id.
 * Anadir appends events and maintains pasos_, the stack of undoable step positions. ListaTras
 * rebuilds the visible list at any event from those ids. Recortar drops the oldest events and puts
 * one trimmed start event in their place, then rebuilds pasos_.
 */
#include "sesion/registro.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "sesion/tabla_de_botones.h"
#include "sesion/textos.h"

namespace zarpon::sesion {

// Ids are dense positions in lineas_: a new text gets the current size, and a repeat gets its
// existing id. For example, "a" then "b" then "a" give 0, 1, 0, and the line is stored only once.
std::uint32_t Registro::Id(std::string_view linea) {
    const auto [posicion, nueva] = ids_.try_emplace(std::string(linea), static_cast<std::uint32_t>(lineas_.size()));
    if (nueva) lineas_.emplace_back(linea);
    return posicion->second;
}

void Registro::Anadir(Evento evento) {
    // Un inicio no tiene nada detrás que deshacer, aunque sea un recorte.
    if (evento.tipo == Evento::Tipo::Inicio) pasos_.clear();
    // The step is recorded as the index the event is about to take in eventos_, so this must run
    // before the push below.
    if (evento.EsPaso()) pasos_.push_back(eventos_.size());
    // Tras un recorte, un deshacer puede ir a un paso que ya no está.
    if (evento.tipo == Evento::Tipo::Deshacer && !pasos_.empty()) pasos_.pop_back();
    eventos_.push_back(std::move(evento));
}

// Replays Anadir's rules over the whole log, because Recortar shifts every index and leaves pasos_
// stale.
void Registro::RehacerPasos() {
    pasos_.clear();
    for (std::size_t i = 0; i < eventos_.size(); ++i) {
        const Evento& e = eventos_[i];
        if (e.tipo == Evento::Tipo::Inicio) pasos_.clear();
        if (e.EsPaso()) pasos_.push_back(i);
        if (e.tipo == Evento::Tipo::Deshacer && !pasos_.empty()) pasos_.pop_back();
    }
}

std::vector<std::uint32_t> Registro::ListaTras(std::size_t i) const {
    // Se vuelve atrás hasta el último evento que vació la lista.
    std::size_t desde = i;
    while (desde > 0 && !eventos_[desde].borro) --desde;
    // With event 3 marked borro with lines [5] and event 4 adding [6], ListaTras(4) yields [5, 6].
    // If no event is marked borro, it collects from index 0.
    std::vector<std::uint32_t> lista;
    for (std::size_t j = desde; j <= i; ++j)
        lista.insert(lista.end(), eventos_[j].lineas.begin(), eventos_[j].lineas.end());
    return lista;
}

std::vector<std::string> Registro::Ordenes() const {
    std::vector<std::string> ordenes;
    for (const Evento& e : eventos_)
        if (e.tipo == Evento::Tipo::Orden) ordenes.push_back(e.texto);
    return ordenes;
}

bool Registro::HayRecorte() const {
    return std::any_of(eventos_.begin(), eventos_.end(), [](const Evento& e) { return e.recorte; });
}

namespace {

// El rótulo original de un botón, el de su fila.
std::string_view RotuloOriginal(Boton boton) {
    for (const DatosBoton& datos : kBotones)
        if (datos.boton == boton) return datos.rotulo;
    return {};
}

}  // namespace

std::vector<std::string> Registro::Transcribir(std::size_t i) const {
    const Evento& e = eventos_[i];
    // Lo que se dijo al cerrarlo; si no se dijo nada, el original.
    const auto rotulo = [&](std::string_view original) {
        return e.dicho ? e.dicho->rotulo : std::string(original);
    };
    std::vector<std::string> salida;
    switch (e.tipo) {
        case Evento::Tipo::Inicio:
            if (e.recorte) salida.push_back(rotulo(kTranscripcionRecortada));
            break;
        case Evento::Tipo::Orden:
            salida.push_back("> " + e.texto);
            break;
        case Evento::Tipo::Boton:
            salida.push_back("> [" + rotulo(RotuloOriginal(e.boton)) + "]");
            break;
        case Evento::Tipo::Deshacer:
            salida.push_back("> [" + rotulo(kCaptionDeshacer) + "]");
            break;
    }
    for (const std::uint32_t id : e.lineas) salida.push_back(lineas_[id]);
    if (e.final && e.dicho) {
        salida.push_back(e.dicho->titular);
        salida.push_back(e.dicho->parrafo);
    }
    return salida;
}

// Marking the event as borro makes later ListaTras calls stop here, so the copied list stands in
// for everything before it.
Evento Registro::Situacion(std::size_t i) const {
    Evento inicio;
    inicio.recorte = true;
    inicio.estado = eventos_[i].estado;
    inicio.imagen = eventos_[i].imagen;
    inicio.borro = true;
    inicio.lineas = ListaTras(i);
    return inicio;
}

void Registro::Recortar(std::size_t k) {
    // Built before erasing, since it reads event k-1. With k=3, events 0–2 become one event and
    // the log shrinks by 2.
    Evento inicio = Situacion(k - 1);
    eventos_.erase(eventos_.begin(), eventos_.begin() + static_cast<std::ptrdiff_t>(k));
    eventos_.insert(eventos_.begin(), std::move(inicio));
    RehacerPasos();
}

}  // namespace zarpon::sesion

/*
 * Keeps the orders entered and a cursor for stepping back and forth through them. Anterior saves
 * the box's half-typed text when browsing starts, and Siguiente hands it back after passing the
 * newest entry.
 */
#include "sesion/historial.h"

#include <algorithm>
#include <utility>

namespace zarpon::sesion {

namespace {

bool EsBlanco(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

}  // namespace

void Historial::Apuntar(std::string_view orden) {
    // Blank orders and a repeat of the last one are not stored; the cursor resets either way.
    if (!std::all_of(orden.begin(), orden.end(), EsBlanco) &&
        (ordenes_.empty() || ordenes_.back() != orden)) {
        ordenes_.emplace_back(orden);
    }
    Soltar();
}

std::optional<std::string> Historial::Anterior(std::string_view caja) {
    if (ordenes_.empty() || posicion_ == 0) return std::nullopt;
    if (!recorriendo()) aMedias_ = caja;
    --posicion_;
    return ordenes_[posicion_];
}

std::optional<std::string> Historial::Siguiente() {
    if (!recorriendo()) return std::nullopt;
    ++posicion_;
    if (recorriendo()) return ordenes_[posicion_];
    std::string vuelta = std::move(aMedias_);
    aMedias_.clear();
    return vuelta;
}

void Historial::Soltar() {
    posicion_ = ordenes_.size();
    aMedias_.clear();
}

}  // namespace zarpon::sesion

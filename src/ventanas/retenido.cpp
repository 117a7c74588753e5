/*
 * While held, this drawer keeps writes in memory instead of passing them on. Each change is
 * appended in order to cambios_, and the resulting value of every touched name is stored in
 * tocados_. Leer, Nombres and the checks inside Anadir and Renombrar therefore see pending changes
 * as if they were already stored. Soltar replays cambios_ on deVerdad_ in order, and after that
 * every call goes straight to it.
 */
#include "ventanas/retenido.h"

#include <set>
#include <utility>

namespace zarpon::ventanas {

// Starts held, so no write reaches deVerdad_ until Soltar.
CajonRetenido::CajonRetenido(std::unique_ptr<sesion::Cajon> deVerdad) : deVerdad_(std::move(deVerdad)) {}

CajonRetenido::~CajonRetenido() { Soltar(); }

bool CajonRetenido::Soltar() {
    // A second call does nothing and returns true, because the flag is already off and both lists
    // were cleared.
    if (!retenido_) return true;
    // The flag is turned off before the replay, so even after a failed change the drawer stays
    // released and later calls go direct.
    retenido_ = false;
    bool bien = true;
    for (const Cambio& c : cambios_) {
        switch (c.clase) {
            case Cambio::Clase::Escribir:
                bien = deVerdad_->Escribir(c.nombre, c.texto);
                break;
            case Cambio::Clase::Anadir:
                // If the real drawer refuses to append, the whole value worked out while held is
                // written instead. For example, held "ab" plus "c" gives entero "abc".
                bien = deVerdad_->Anadir(c.nombre, c.texto) || deVerdad_->Escribir(c.nombre, c.entero);
                break;
            case Cambio::Clase::Borrar:
                // Borrar returns nothing, so it never stops the replay.
                deVerdad_->Borrar(c.nombre);
                break;
            case Cambio::Clase::Renombrar:
                bien = deVerdad_->Renombrar(c.nombre, c.texto);
                break;
        }
        if (!bien) break;
    }
    // Changes after a failure are dropped here along with the replayed ones.
    cambios_.clear();
    tocados_.clear();
    return bien;
}

std::optional<std::string> CajonRetenido::Leer(std::string_view nombre) {
    if (retenido_) {
        // A touched name is answered from memory: its text if written, or nullopt if it was
        // deleted or renamed away.
        if (const auto t = tocados_.find(nombre); t != tocados_.end()) return t->second;
    }
    return deVerdad_->Leer(nombre);
}

bool CajonRetenido::Escribir(std::string_view nombre, std::string_view texto) {
    if (!retenido_) return deVerdad_->Escribir(nombre, texto);
    tocados_[std::string(nombre)] = std::string(texto);
    cambios_.push_back({Cambio::Clase::Escribir, std::string(nombre), std::string(texto), {}});
    return true;
}

bool CajonRetenido::Anadir(std::string_view nombre, std::string_view texto) {
    if (!retenido_) return deVerdad_->Anadir(nombre, texto);
    // Goes through Leer, so an append after a held Escribir builds on that text. A missing name
    // gives false and nothing is recorded.
    std::optional<std::string> antes = Leer(nombre);
    if (!antes) return false;
    *antes += texto;
    cambios_.push_back({Cambio::Clase::Anadir, std::string(nombre), std::string(texto), *antes});
    tocados_[std::string(nombre)] = std::move(antes);
    return true;
}

void CajonRetenido::Borrar(std::string_view nombre) {
    if (!retenido_) return deVerdad_->Borrar(nombre);
    tocados_[std::string(nombre)] = std::nullopt;
    cambios_.push_back({Cambio::Clase::Borrar, std::string(nombre), {}, {}});
}

std::vector<std::string> CajonRetenido::Nombres() {
    if (!retenido_) return deVerdad_->Nombres();
    // The set keeps names sorted and unique. std::less<> lets erase take the key directly.
    std::set<std::string, std::less<>> nombres;
    for (std::string& n : deVerdad_->Nombres()) nombres.insert(std::move(n));
    // Touched names override the real list. For example, real {a, b} with a held delete of a and a
    // write of c gives {b, c}.
    for (const auto& [nombre, texto] : tocados_) {
        if (texto) nombres.insert(nombre);
        else nombres.erase(nombre);
    }
    return {nombres.begin(), nombres.end()};
}

bool CajonRetenido::Renombrar(std::string_view de, std::string_view a) {
    if (!retenido_) return deVerdad_->Renombrar(de, a);
    std::optional<std::string> texto = Leer(de);
    // Both checks go through held changes. A missing source or an existing target records nothing.
    if (!texto || Leer(a)) return false;
    tocados_[std::string(a)] = std::move(texto);
    tocados_[std::string(de)] = std::nullopt;
    // Only the names are recorded, so the text moves when the real drawer renames during the
    // replay.
    cambios_.push_back({Cambio::Clase::Renombrar, std::string(de), std::string(a), {}});
    return true;
}

}  // namespace zarpon::ventanas

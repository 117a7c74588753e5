#include "sesion/trozos.h"

#include <algorithm>
#include <utility>

namespace zarpon::sesion {

Trozos::Leido Trozos::Leer(Cajon& cajon) {
    Leido leido;
    const std::optional<std::string> vivo = cajon.LeerVivo();
    if (!vivo && !cajon.HaySesion()) return leido;
    if (vivo && formato::EsVersionUno(*vivo)) return LeerV1(cajon, *vivo);

    Registro registro;
    Trozos& trozos = leido.trozos;
    bool perdido = false;
    // Los sellados que nombra el vivo, si se puede leer su cabecera; si no,
    // los que haya en el cajón, en orden.
    struct Nombrado {
        std::size_t numero;
        std::optional<std::string> huella;
    };
    std::vector<Nombrado> nombrados;
    const std::optional<formato::Vivo> legible = vivo ? formato::LeerVivo(*vivo) : std::nullopt;
    if (legible) {
        for (const formato::Nombrado& n : legible->sellados) nombrados.push_back({n.numero, n.huella});
    } else {
        perdido = true;
        for (const std::size_t n : cajon.Sellados()) nombrados.push_back({n, std::nullopt});
    }

    bool hueco = false;
    for (const Nombrado& nombrado : nombrados) {
        const std::optional<std::string> sellado = cajon.LeerSellado(nombrado.numero);
        const std::size_t antes = registro.eventos().size();
        bool entero = false;
        if (const std::optional<std::string_view> cuerpo = sellado ? formato::CuerpoSellado(*sellado) : std::nullopt) {
            formato::Locales locales;
            entero = formato::LeerCuerpo(*cuerpo, hueco, registro, locales) == formato::Trozo::Entero &&
                     (!nombrado.huella || formato::Huella(*sellado) == *nombrado.huella);
        }
        const std::size_t leidos = registro.eventos().size() - antes;
        if (leidos > 0) {
            trozos.sellados_.push_back({nombrado.numero, sellado ? formato::Huella(*sellado) : std::string(),
                                        sellado ? sellado->size() : 0, leidos});
            trozos.eventosSellados_ += leidos;
        }
        trozos.siguienteSellado_ = nombrado.numero + 1;
        if (!entero) perdido = true;
        hueco = !entero;
    }
    if (legible) {
        // Las líneas del vivo, para seguir añadiéndole eventos que las citen.
        if (formato::LeerCuerpo(legible->cuerpo, hueco, registro, trozos.localesVivo_) != formato::Trozo::Entero)
            perdido = true;
        // Un vivo que se lee entero y sin huecos se puede seguir tal cual.
        if (!perdido) {
            trozos.cuerpoVivo_ = std::string(legible->cuerpo);
            trozos.bytesVivo_ = vivo->size();
            trozos.enVivo_ = registro.eventos().size();
            trozos.vivoAlDia_ = true;
        }
    }
    // Los sellados que haya en el cajón con número mayor no se pisan.
    for (const std::size_t n : cajon.Sellados()) trozos.siguienteSellado_ = std::max(trozos.siguienteSellado_, n + 1);

    if (registro.vacio()) {
        leido.lectura = Lectura::Ilegible;
        leido.trozos = Trozos();
        return leido;
    }
    if (perdido || !trozos.vivoAlDia_) {
        // Se escribe de nuevo entero, sólo con lo que se ha podido leer.
        trozos.reescribir_ = true;
    }
    leido.lectura = perdido ? Lectura::ConPerdidas : Lectura::Entera;
    leido.registro = std::move(registro);
    return leido;
}

bool Trozos::Guardar(Registro& registro, Cajon& cajon) {
    if (reescribir_) return Reescribir(registro, cajon);
    const std::size_t eventos = registro.eventos().size();
    // Lo nuevo, al cuerpo del vivo.
    const std::size_t enCuerpo = cuerpoVivo_.size();
    formato::EscribirCuerpo(registro, enVivo_, eventos, eventosSellados_, localesVivo_, cuerpoVivo_);
    const std::string_view nuevo = std::string_view(cuerpoVivo_).substr(enCuerpo);
    enVivo_ = eventos;
    // Lo normal: las líneas nuevas al final del vivo. Si no se puede (no
    // estaba, o falló a medias), el vivo entero de una vez.
    bool bien = vivoAlDia_ && (nuevo.empty() || cajon.AnadirAlVivo(nuevo));
    if (bien) bytesVivo_ += nuevo.size();
    bool cabeceraNueva = !bien;
    // Lleno: se sella tal cual y el vivo vuelve a empezar.
    if (bien && eventos - eventosSellados_ >= kEventosPorTrozo) {
        const std::string trozo = formato::Sellado(cuerpoVivo_);
        if (cajon.EscribirSellado(siguienteSellado_, trozo)) {
            sellados_.push_back({siguienteSellado_, formato::Huella(trozo), trozo.size(), eventos - eventosSellados_});
            ++siguienteSellado_;
            eventosSellados_ = eventos;
            cuerpoVivo_.clear();
            localesVivo_ = formato::Locales();
            cabeceraNueva = true;
        }
    }
    // Pasado del tope: se olvida el sellado más antiguo, uno por evento.
    if (sellados_.size() >= 2 && bytesGuardados() > cajon.tope()) {
        SoltarPrimerSellado(registro);
        cabeceraNueva = true;
    }
    if (!cabeceraNueva) return bien;
    const std::string cabecera = Cabecera();
    bytesVivo_ = cabecera.size() + cuerpoVivo_.size();
    vivoAlDia_ = cajon.EscribirVivo(cabecera + cuerpoVivo_);
    // Lo que el vivo ya no nombra (el sellado olvidado) se quita después,
    // cuando el vivo nuevo ya está en su sitio.
    if (vivoAlDia_) Limpiar(cajon);
    return vivoAlDia_;
}

bool Trozos::Reescribir(const Registro& registro, Cajon& cajon) {
    // Sellados nuevos, con números que no se han usado, y luego el vivo que
    // los nombra: si se para a medias, el registro de antes sigue entero.
    const std::size_t eventos = registro.eventos().size();
    std::vector<Sellado> sellados;
    std::size_t siguiente = siguienteSellado_;
    std::size_t desde = 0;
    while (eventos - desde > kEventosPorTrozo) {
        const std::size_t hasta = desde + kEventosPorTrozo;
        formato::Locales locales;
        std::string cuerpo;
        formato::EscribirCuerpo(registro, desde, hasta, desde, locales, cuerpo);
        const std::string trozo = formato::Sellado(cuerpo);
        if (!cajon.EscribirSellado(siguiente, trozo)) return false;
        sellados.push_back({siguiente, formato::Huella(trozo), trozo.size(), hasta - desde});
        ++siguiente;
        desde = hasta;
    }
    std::string cuerpo;
    formato::Locales locales;
    formato::EscribirCuerpo(registro, desde, eventos, desde, locales, cuerpo);
    std::swap(sellados_, sellados);
    const std::string cabecera = Cabecera();
    if (!cajon.EscribirVivo(cabecera + cuerpo)) {
        std::swap(sellados_, sellados);
        return false;
    }
    siguienteSellado_ = siguiente;
    eventosSellados_ = desde;
    cuerpoVivo_ = std::move(cuerpo);
    localesVivo_ = std::move(locales);
    enVivo_ = eventos;
    bytesVivo_ = cabecera.size() + cuerpoVivo_.size();
    vivoAlDia_ = true;
    reescribir_ = false;
    Limpiar(cajon);
    return true;
}

void Trozos::SoltarPrimerSellado(Registro& registro) {
    const std::size_t k = sellados_.front().eventos;
    registro.Recortar(k);
    sellados_.erase(sellados_.begin());
    // El inicio recortado sale del que ahora es el primer sellado: su P.
    sellados_.front().eventos += 1;
    eventosSellados_ -= k - 1;
    enVivo_ -= k - 1;
}

std::string Trozos::Cabecera() const {
    std::vector<formato::Nombrado> nombrados;
    nombrados.reserve(sellados_.size());
    for (const Sellado& s : sellados_) nombrados.push_back({s.numero, s.huella});
    return formato::CabeceraViva(nombrados);
}

void Trozos::Limpiar(Cajon& cajon) const {
    std::vector<std::size_t> nombrados;
    for (const Sellado& s : sellados_) nombrados.push_back(s.numero);
    cajon.Limpiar(nombrados);
}

void Trozos::Olvidar(Cajon& cajon) {
    cajon.Vaciar();
    sellados_.clear();
    eventosSellados_ = 0;
    cuerpoVivo_.clear();
    localesVivo_ = formato::Locales();
    enVivo_ = 0;
    bytesVivo_ = 0;
    vivoAlDia_ = false;
    reescribir_ = false;
}

std::size_t Trozos::bytesGuardados() const {
    std::size_t total = bytesVivo_;
    for (const Sellado& s : sellados_) total += s.bytes;
    return total;
}

Trozos::Leido Trozos::LeerV1(Cajon& cajon, const std::string& vivo) {
    // La versión 1: el vivo nombra sus sellados 1 ... n por su huella, y
    // todos comparten los números de las líneas; se lee entera o nada.
    Leido leido;
    leido.lectura = Lectura::Ilegible;
    const std::optional<std::vector<std::string_view>> huellas = formato::SelladosV1(vivo);
    if (!huellas) return leido;
    Registro registro;
    for (std::size_t k = 1; k <= huellas->size(); ++k) {
        const std::optional<std::string> sellado = cajon.LeerSellado(k);
        if (!sellado || formato::Huella(*sellado) != (*huellas)[k - 1]) return leido;
        if (!formato::LeerSelladoV1(*sellado, registro)) return leido;
    }
    if (!formato::LeerVivoV1(vivo, registro) || registro.vacio()) return leido;
    // Se pasa a la versión 2 en cuanto se guarde, con sellados nuevos.
    for (const std::size_t s : cajon.Sellados())
        leido.trozos.siguienteSellado_ = std::max(leido.trozos.siguienteSellado_, s + 1);
    leido.trozos.reescribir_ = true;
    leido.lectura = Lectura::Entera;
    leido.registro = std::move(registro);
    return leido;
}

}  // namespace zarpon::sesion
